/*
 * Renders a drawing to pixels and packs it as a picture with four levels of halving size, a hit
 * mask and WebP bands. `rasterise` looks in the cache first; on a miss `rendered` draws the
 * largest level, either exactly the clipping box or the trimmed ink with a border, and takes the
 * hit mask from it. Each level then goes through `addLevel`, which stores it as patches or whole,
 * and `addTexture` cuts it into bands. Sizes are kept to whole blocks throughout, since halving
 * and the mask's cells depend on it.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "bake/patchwork.h"
#include "bake/support.h"
#include "platform/content/unit_format.h"

namespace wumble::bake {
namespace {

/// Raise this with every change to how pictures are rendered or cached.
constexpr int rasterVersion = 5;

constexpr float pixelsPerUnit = 2.4F;
constexpr float longestSide = 4000;  // Every graphics chip takes textures of 4096 pixels.
constexpr int levelCount = 4;
constexpr int block = 1 << (levelCount - 1);  // Sides are multiples of this, so that every level halves exactly.
constexpr int border = block / 2;
constexpr float filterReach = 40;  // The measured outline leaves out what a blur spreads, in units.
/// For a smaller level, patches would cost more than they save.
constexpr int leastPixelsForPatches = 120'000;

// Rounds up to a multiple of 8, forgiving a thousandth of a block for float errors: 17 pixels
// become 24, but 16.004 become 16.
int wholeBlocks(float pixels) {
    return block * static_cast<int>(std::ceil(pixels / block - 0.001F));
}

// Takes over `fault`, which may be null. The error is built first, because freeing the fault frees
// its message.
void check(GError* fault, const Drawing& drawing) {
    if (!fault) return;
    const ContentError error(drawing.file, drawing.line, fault->message);
    g_error_free(fault);
    throw error;
}

/// The drawing as a document that shows exactly `box`.
auto open(const Drawing& drawing, const Rect& box) {
    std::ostringstream text;
    // Puts a new box into the opening tag. The text must begin with `<svg` and have no `viewBox`
    // or `preserveAspectRatio` yet, as XML forbids an attribute given twice; `documentFor` in
    // sheet.cpp sees to both. With `none`, the box stretches to fill a viewport of slightly
    // different proportions.
    text << "<svg preserveAspectRatio='none' viewBox='" << box.x << ' ' << box.y << ' ' << box.width << ' '
         << box.height << "'" << drawing.svg.substr(std::string_view("<svg").size());
    GError* fault = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.view().data()), text.view().size(), &fault),
        g_object_unref);
    check(fault, drawing);
    return handle;
}

/// A box that surely holds everything drawn.
Rect extentOf(const Drawing& drawing) {
    // Measuring looks beyond the viewport, and a small one keeps it quick.
    constexpr float side = 100;
    // Viewport and box have the same size, so the ink is measured directly in the drawing's units.
    const RsvgRectangle viewport{0, 0, side, side};
    RsvgRectangle ink{};
    GError* fault = nullptr;
    rsvg_handle_get_geometry_for_layer(open(drawing, {0, 0, side, side}).get(), nullptr, &viewport, &ink, nullptr,
                                       &fault);
    check(fault, drawing);
    // The word anywhere in the document is enough, even in a style. Ink 50 units wide is taken as
    // 54 without it and as 130 with it.
    const float margin = drawing.svg.find("filter") == std::string::npos ? 2 : filterReach;
    return {static_cast<float>(ink.x) - margin, static_cast<float>(ink.y) - margin,
            static_cast<float>(ink.width) + 2 * margin, static_cast<float>(ink.height) + 2 * margin};
}

Bitmap render(const Drawing& drawing, const Rect& box, int width, int height) {
    const auto handle = open(drawing, box);
    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap's memory, in premultiplied colours, so the bitmap must
    // outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* fault = nullptr;
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &fault);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Checked only after the clean-up, since this may throw and would leave the surface and its
    // context behind.
    check(fault, drawing);
    return bitmap;
}

float densityFor(const Drawing& drawing, const Rect& box) {
    // At a detail of 1, a box 1000 units wide gets 2.4 pixels a unit, while one of 2000 is held to
    // 4000 / 2000 = 2. As 4000 is a multiple of 8, rounding to whole blocks does not take a side
    // beyond it.
    return std::min(pixelsPerUnit * drawing.detail, longestSide / std::max(box.width, box.height));
}

struct PixelBox {
    int left, top, width, height;
};

PixelBox inkOf(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Nothing was drawn. From this empty box `renderBordered` keeps a single transparent block of
    // 8 by 8 pixels.
    if (right == 0) return {bitmap.width / 2, bitmap.height / 2, 0, 0};
    return {left, top, right - left, bottom - top};
}

Bitmap cropped(const Bitmap& bitmap, const PixelBox& box) {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.pixels[y * box.width + x] = bitmap.at(box.left + x, box.top + y);
    }
    return part;
}

Bitmap renderClipped(const Drawing& drawing, Raster& raster) {
    const Rect box = raster.ink = raster.picture.box = *drawing.clip;
    const float density = densityFor(drawing, box);
    // Rounding changes the pixels, not the box: 11 units at 2.4 make 26.4 pixels, which become 32,
    // and the drawing is stretched over them.
    return render(drawing, box, wholeBlocks(box.width * density), wholeBlocks(box.height * density));
}

/// Trims the picture to its ink and gives it a transparent border, which keeps its edges smooth when it is turned.
Bitmap renderBordered(const Drawing& drawing, Raster& raster) {
    const Rect extent = extentOf(drawing);
    const float density = densityFor(drawing, extent);
    const auto inUnits = [&](const PixelBox& box) {
        return Rect{extent.x + box.left / density, extent.y + box.top / density, box.width / density,
                    box.height / density};
    };
    const PixelBox all{0, 0, wholeBlocks(extent.width * density), wholeBlocks(extent.height * density)};
    // Renders the box that the rounded size covers, not `extent`, so that a pixel is 1 / density
    // units wide and `inUnits` holds for the boxes below.
    const Bitmap bitmap = render(drawing, inUnits(all), all.width, all.height);
    const PixelBox ink = inkOf(bitmap);
    // Ink 21 pixels wide needs 29 with its borders and gets 32, of which 5 lie to the left and 6
    // to the right.
    const int width = wholeBlocks(ink.width + 2 * border);
    const int height = wholeBlocks(ink.height + 2 * border);
    const PixelBox kept{ink.left - (width - ink.width) / 2, ink.top - (height - ink.height) / 2, width, height};
    raster.ink = inUnits(ink);
    raster.picture.box = inUnits(kept);
    return cropped(bitmap, kept);
}

// Averages each channel over two by two pixels: 255, 255, 0 and 0 give (510 + 2) / 4 = 128. As
// colours are premultiplied, transparent pixels do not tint the result. Both sides must be even,
// and the new pixels must start at 0 because the channels are or-ed in.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const auto part = [&](int dx, int dy) { return (bitmap.at(2 * x + dx, 2 * y + dy) >> shift) & 0xff; };
                half.pixels[y * half.width + x] |= (part(0, 0) + part(1, 0) + part(0, 1) + part(1, 1) + 2) / 4 << shift;
            }
        }
    }
    return half;
}

/// A cell is solid when a pixel in it, or within the margin around it, is at least half opaque.
HitMask hitMaskOf(const Bitmap& bitmap) {
    HitMask mask{bitmap.width / block, bitmap.height / block};
    mask.solid.resize(static_cast<std::size_t>(mask.columns) * mask.rows);
    const auto cell = [](int pixel, int cells) { return std::clamp(pixel / block, 0, cells - 1); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) >> 24 < 127) continue;
            // The two positions are 8 pixels apart and so fall into neighbouring cells, one of
            // them the pixel's own: x = 10 marks columns 0 and 1, x = 12 marks 1 and 2. At the rim
            // the clamp holds them to the outermost cell.
            for (const int row : {cell(y - border, mask.rows), cell(y + border, mask.rows)}) {
                mask.solid[row * mask.columns + cell(x - border, mask.columns)] = true;
                mask.solid[row * mask.columns + cell(x + border, mask.columns)] = true;
            }
        }
    }
    return mask;
}

/// Lossless WebP, still premultiplied. Decoding takes as long at any effort; this one takes a sixth off the
/// quickest's bytes for four times its encoding, and the highest a fifth for fifty times.
std::string imageOf(Bitmap& bitmap, int top, int height) {
    constexpr int effort = 6;
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    bool ok = WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, effort) && WebPPictureInit(&picture);
    // Without this the encoder may change the colour of fully transparent pixels, which would show
    // when premultiplied colours are blended.
    config.exact = 1;
    picture.use_argb = 1;
    // The encoder reads the band in place. The memory stays the bitmap's, so the picture has
    // nothing to free.
    picture.argb = bitmap.pixels.data() + top * bitmap.width;
    picture.width = picture.argb_stride = bitmap.width;
    picture.height = height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &memory;
    ok = ok && WebPEncode(&config, &picture);
    std::string image(memory.mem, memory.mem + memory.size);
    WebPMemoryWriterClear(&memory);
    if (!ok) throw std::runtime_error("cannot encode a picture");
    return image;
}

// The sheet's path and the line take no part, so a drawing that only moves within its sheet keeps
// its entry.
std::string cacheKey(const Drawing& drawing) {
    // The detail and the clipping box are attributes within the document.
    return hex(hashOf(drawing.svg, rasterVersion));
}

std::string packed(const Raster& raster) {
    nlohmann::json record{{"picture", unit::encode(raster.picture)}, {"ink", raster.ink}, {"images", raster.images}};
    return unit::pack(record);
}

// A missing or mistyped field throws a JSON exception just as broken CBOR does, and `rasterise`
// then drops the entry.
Raster unpacked(const std::string& bytes) {
    const auto record = nlohmann::json::from_cbor(bytes);
    const std::string picture = unit::pack(record.at("picture"));
    return {unit::decodePicture(unit::parse({reinterpret_cast<const std::uint8_t*>(picture.data()), picture.size()})),
            record.at("ink"), record.at("images")};
}

void addTexture(Raster& raster, PictureLevel& level, Bitmap& texture) {
    constexpr int mostPixelsInABand = 60'000;
    // A texture 800 pixels wide gets bands of 75 rows, so a height of 200 is cut into 75, 75 and
    // 50.
    const int rows = std::max(1, mostPixelsInABand / texture.width);
    level.textureWidth = texture.width;
    level.textureHeight = texture.height;
    for (int top = 0; top < texture.height; top += rows) {
        std::string image = imageOf(texture, top, std::min(rows, texture.height - top));
        // Equal bands get the same name and share one entry in `images`, while `bands` lists each
        // in its place from top to bottom. The hash is taken before the image is moved away.
        level.bands.push_back("levels/" + hex(hashOf(image)) + ".webp");
        raster.images[level.bands.back()] = std::move(image);
    }
}

void addLevel(Raster& raster, Bitmap& bitmap) {
    PictureLevel& level = raster.picture.levels.emplace_back(PictureLevel{bitmap.width, bitmap.height});
    if (bitmap.width * bitmap.height >= leastPixelsForPatches) {
        Patchwork patchwork = cutIntoPatches(bitmap);
        // Without patches, or with a patchwork too tall for a texture, the level is stored whole
        // below.
        if (!patchwork.patches.empty() && patchwork.texture.height <= longestSide) {
            level.patches = std::move(patchwork.patches);
            addTexture(raster, level, patchwork.texture);
            return;
        }
    }
    addTexture(raster, level, bitmap);
}

Raster rendered(const Drawing& drawing) {
    Raster raster;
    Bitmap bitmap = drawing.clip ? renderClipped(drawing, raster) : renderBordered(drawing, raster);
    raster.picture.hitMask = hitMaskOf(bitmap);
    for (int level = 0; level < levelCount; ++level) {
        // Each level is made from the one before, 800 pixels giving 400, 200 and 100, so after the
        // loop `bitmap` is the smallest.
        if (level > 0) bitmap = halved(bitmap);
        addLevel(raster, bitmap);
    }
    // Of the smallest level, whose edges are the softest.
    Picture& picture = raster.picture;
    if (!picture.levels[0].patches.empty()) {
        const Rect& box = picture.box;
        picture.opaqueBox = Matrix::placed({box.x, box.y}, {box.width, box.height}).apply(largestOpaqueBox(bitmap));
    }
    return raster;
}

}  // namespace

Raster rasterise(const Drawing& drawing, const std::filesystem::path& cache) {
    const std::filesystem::path file = cache / cacheKey(drawing);
    try {
        if (std::filesystem::exists(file)) return unpacked(readFile(file));
    } catch (const nlohmann::json::exception&) {
        std::filesystem::remove(file);  // A damaged entry is made anew.
    }
    Raster raster = rendered(drawing);
    // Reached only when rendering has succeeded, so a faulty drawing leaves no entry and fails
    // again on the next run.
    replaceFile(file, packed(raster));
    return raster;
}

}  // namespace wumble::bake
