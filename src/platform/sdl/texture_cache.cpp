#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/content/content.h"

namespace wumble::sdl {
namespace {

/// Room for one stage on a dense display; what earlier stages showed gives way.
constexpr std::size_t budgetBytes = std::size_t{32} << 20;
/// Even an image without pixels costs something, or a counter's past texts would pile up.
constexpr std::size_t overheadBytes = 4096;

/// Text is set at this many sizes for each doubling, so that a growing caption is not set anew on every frame.
constexpr float textStepsPerOctave = 4;
constexpr float leastTextScale = 0.125F;
constexpr float mostTextScale = 8;

/// The smallest level that need not be enlarged noticeably.
int levelFor(const Picture& picture, float pixelsPerUnit) {
    const float wanted = picture.box.width * pixelsPerUnit * 0.95F;
    int level = 0;
    while (level + 1 < std::ssize(picture.levels) && static_cast<float>(picture.levels[level + 1].width) >= wanted) {
        ++level;
    }
    return level;
}

Surface decode(const Content::Bytes& file) {
    return Surface(IMG_Load_RW(readerOf(file), SDL_TRUE));
}

}  // namespace

template <class Make>
const TextureCache::Image& TextureCache::findOrMake(Key key, Make make) {
    auto entry = images.find(key);
    if (entry == images.end()) {
        entry = images.emplace(std::move(key), make()).first;
        entry->second.bytes += overheadBytes;
        totalBytes += entry->second.bytes;
    }
    entry->second.lastFrame = frame;
    return entry->second;
}

const TextureCache::Image& TextureCache::picture(const Picture& picture, float pixelsPerUnit) {
    const int level = levelFor(picture, pixelsPerUnit);
    return findOrMake({&picture, level, {}}, [&] {
        if (picture.levels.empty()) return Image{};
        Image image = upload(decode(content.read(picture.levels[level].file)), picture.box);
        if (!image.texture) std::cerr << "Cannot show the picture " << picture.name << ": " << SDL_GetError() << '\n';
        return image;
    });
}

const TextureCache::Image& TextureCache::lettering(const TextField& field, const std::string& text,
                                                   float pixelsPerUnit) {
    const float octaves = std::log2(std::clamp(pixelsPerUnit, leastTextScale, mostTextScale));
    const float step = std::ceil(octaves * textStepsPerOctave - 0.01F);
    return findOrMake({&field, static_cast<int>(step), text}, [&] {
        if (!typesetter) typesetter.emplace(content.readFont());
        const auto lettering = typesetter->set(field, text, std::exp2(step / textStepsPerOctave));
        return upload(lettering.pixels, lettering.box);
    });
}

TextureCache::Image TextureCache::upload(const Surface& pixels, const Rect& box) {
    if (!pixels) return {};
    Texture texture(SDL_CreateTextureFromSurface(&device, pixels.get()));
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), box, std::size_t{4} * pixels->w * pixels->h};
}

void TextureCache::endFrame() {
    while (totalBytes > budgetBytes) {
        const auto oldest = std::ranges::min_element(images, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame) break;
        totalBytes -= oldest->second.bytes;
        images.erase(oldest);
    }
    ++frame;
}

void TextureCache::clear() {
    images.clear();
    totalBytes = 0;
}

}  // namespace wumble::sdl
