/*
 * Goes over a bitmap cell by cell, row after row, and drops, shades or textures each cell. Shades
 * need only their corner colours; the other cells get places on shelves in a texture, and a cell
 * that carries on the patch before it lengthens that patch. Pixels are copied only once all
 * patches are final, since their widths may grow until then. A separate search finds the largest
 * opaque box.
 */
#include "bake/patchwork.h"

#include <cmath>
#include <cstring>

namespace wumble::bake {
namespace {

/// How far, of 255, a shade may stray from the pixels for which it stands: no more than a gradient's own rounding.
constexpr float tolerance = 1.5F;
// A cell with a margin of one pixel above and below.
constexpr int shelfHeight = Patch::cell + 2;

Bgra channelsOf(std::uint32_t pixel) {
    Bgra channels{};
    std::memcpy(channels.data(), &pixel, sizeof pixel);
    return channels;
}

/// Whether the corner colours give all its pixels, and those around it that sampling mixes in.
bool isEvenlyShaded(const Bitmap& bitmap, const Patch& cell) {
    // `right` and `bottom` lie one past the last pixel, so these loops take in one row and column
    // beyond each side: with left 10 and right 20, x runs from 9 to 20.
    for (int y = cell.top - 1; y <= cell.bottom; ++y) {
        for (int x = cell.left - 1; x <= cell.right; ++x) {
            const auto shade = cell.shadeAt({static_cast<float>(x), static_cast<float>(y)});
            const Bgra pixel = channelsOf(bitmap.nearest(x, y));
            for (std::size_t channel = 0; channel < pixel.size(); ++channel) {
                if (std::abs(shade[channel] - pixel[channel]) > tolerance) return false;
            }
        }
    }
    return true;
}

Patch cellAt(const Bitmap& bitmap, int left, int top) {
    Patch cell{left, top, std::min(left + Patch::cell, bitmap.width), std::min(top + Patch::cell, bitmap.height)};
    // The right and bottom corners are read one pixel past the cell, where the next cell begins,
    // so neighbouring shades meet in the same colour.
    cell.corners = {channelsOf(bitmap.nearest(left, top)), channelsOf(bitmap.nearest(cell.right, top)),
                    channelsOf(bitmap.nearest(left, cell.bottom)), channelsOf(bitmap.nearest(cell.right, cell.bottom))};
    // A placeholder that marks the cell as textured; cutIntoPatches sets the real position.
    if (!isEvenlyShaded(bitmap, cell)) cell.textureX = 0;
    return cell;
}

/// Whether `cell` only makes `patch` longer.
bool continues(const Patch& patch, const Patch& cell) {
    if (patch.top != cell.top || patch.right != cell.left || patch.isShade() != cell.isShade()) return false;
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = cell.corners;
    // Stretching would spread a sideways gradient over more pixels, so only shades that are
    // constant along each row may grow.
    if (cell.isShade()) return patch.corners == cell.corners && topLeft == topRight && bottomLeft == bottomRight;
    return patch.textureY == cell.textureY;
}

Bitmap textureOf(const Bitmap& bitmap, const std::vector<Patch>& patches, int width, int height) {
    Bitmap texture(width, height);
    for (const Patch& patch : patches) {
        if (patch.isShade()) continue;
        // The margin holds the true neighbours from the bitmap. Texture positions start at 1, so
        // -1 stays inside.
        for (int y = -1; y <= patch.bottom - patch.top; ++y) {
            for (int x = -1; x <= patch.right - patch.left; ++x) {
                texture.pixels[(patch.textureY + y) * width + patch.textureX + x] =
                    bitmap.nearest(patch.left + x, patch.top + y);
            }
        }
    }
    return texture;
}

bool isOpaqueAround(const Bitmap& bitmap, int x, int y) {
    for (const int row : {y - 1, y, y + 1}) {
        for (const int column : {x - 1, x, x + 1}) {
            if (bitmap.nearest(column, row) >> 24 != 255) return false;
        }
    }
    return true;
}

}  // namespace

Patchwork cutIntoPatches(const Bitmap& bitmap) {
    // The texture is filled like a bookcase, shelf by shelf.
    const int shelfWidth = bitmap.width + 2;
    int shelfTop = 0;
    int filled = 0;
    std::vector<Patch> patches;
    for (int top = 0; top < bitmap.height; top += Patch::cell) {
        for (int left = 0; left < bitmap.width; left += Patch::cell) {
            Patch cell = cellAt(bitmap, left, top);
            // A skipped cell also leaves a gap, across which `continues` joins nothing.
            if (cell.isShade() && cell.corners == std::array<Bgra, 4>{}) continue;
            const int width = cell.right - cell.left;
            if (!cell.isShade() && filled + width + 2 > shelfWidth) {
                shelfTop += shelfHeight;
                filled = 0;
            }
            if (!cell.isShade()) {
                cell.textureX = filled + 1;
                cell.textureY = shelfTop + 1;
            }

            const bool joins = !patches.empty() && continues(patches.back(), cell);
            if (joins) patches.back().right = cell.right;
            if (!joins) patches.push_back(cell);
            // A joined cell lies inside the margins already counted: two cells 16 wide fill 18 +
            // 16 = 34 columns.
            if (!cell.isShade()) filled += joins ? width : width + 2;
        }
    }
    Bitmap texture = textureOf(bitmap, patches, shelfWidth, shelfTop + shelfHeight);
    return {std::move(patches), std::move(texture)};
}

Rect largestOpaqueBox(const Bitmap& bitmap) {
    Rect best;
    std::vector<int> opaqueAbove(bitmap.width);  // For each column, up from the present row.
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            opaqueAbove[x] = isOpaqueAround(bitmap, x, y) ? opaqueAbove[x] + 1 : 0;
            int height = opaqueAbove[x];
            // With (x, y) as the bottom right corner, walking left lowers the height to the
            // shortest column so far. For runs of 3, 1 and 2 that end at x, the boxes are 1 wide
            // and 2 high, then 2 by 1, then 3 by 1.
            for (int left = x; left >= 0 && height > 0; --left) {
                height = std::min(height, opaqueAbove[left]);
                const Rect box{1.0F * left, y + 1.0F - height, x + 1.0F - left, 1.0F * height};
                if (box.width * box.height > best.width * best.height) best = box;
            }
        }
    }
    return Matrix::placed({}, {1.0F / bitmap.width, 1.0F / bitmap.height}).apply(best);
}

}  // namespace wumble::bake
