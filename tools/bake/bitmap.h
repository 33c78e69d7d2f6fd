#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wumble::bake {

/// Premultiplied pixels as Cairo holds them: 0xAARRGGBB.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// Transparent beyond the edges.
    std::uint32_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[y * width + x];
    }
    /// The edges go on for ever, as a texture's do.
    std::uint32_t nearest(int x, int y) const { return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace wumble::bake
