#include "platform/sdl/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace wumble::sdl {
namespace {

/// Clockwise from the top left.
using Corners = std::array<Point, 4>;

Corners cornersOf(const Rect& box) {
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

Corners placed(Corners corners, const Matrix& matrix) {
    for (Point& corner : corners) corner = matrix.apply(corner);
    return corners;
}

Rect boxOf(int left, int top, int right, int bottom) {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

/// Neighbours share their corners and so round alike: no pixel falls between them.
Rect pixelsOf(const Patch& patch, const Matrix& upright) {
    const Corners corners = placed(cornersOf(boxOf(patch.left, patch.top, patch.right, patch.bottom)), upright);
    const Point from{std::round(corners[0].x), std::round(corners[0].y)};
    const Point to{std::round(corners[2].x), std::round(corners[2].y)};
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// The vertex `at` a point of the target that shows the point `source` of the level.
SDL_Vertex vertexOf(const PictureLevel& level, const Patch& patch, Point source, Point at, float alpha) {
    const auto faded = [&](float channel) {
        return static_cast<Uint8>(std::clamp(channel * alpha + 0.5F, 0.F, 255.F));
    };
    if (patch.isShade()) {
        const auto [blue, green, red, opacity] = patch.shadeAt(source);
        return {{at.x, at.y}, {faded(red), faded(green), faded(blue), faded(opacity)}, {}};
    }
    const Uint8 white = faded(255);
    return {{at.x, at.y},
            {white, white, white, white},
            {std::clamp((source.x - patch.left + patch.textureX) / level.textureWidth, 0.0F, 1.0F),
             std::clamp((source.y - patch.top + patch.textureY) / level.textureHeight, 0.0F, 1.0F)}};
}

}  // namespace

void subtract(Region& region, const Rect& cover) {
    for (const Rect& box : std::exchange(region, {})) {
        const Rect hole = box.intersection(cover);
        if (hole.empty()) {
            region.push_back(box);
            continue;
        }
        for (const Rect& rest :
             {Rect{box.x, box.y, box.width, hole.y - box.y}, Rect{box.x, hole.y, hole.x - box.x, hole.height},
              Rect{hole.right(), hole.y, box.right() - hole.right(), hole.height},
              Rect{box.x, hole.bottom(), box.width, box.bottom() - hole.bottom()}}) {
            if (!rest.empty()) region.push_back(rest);
        }
    }
}

void PatchMesh::build(const PictureLevel& level, const Matrix& toTarget, float alpha, const Region& visible) {
    textured.clear();
    shaded.clear();
    const auto addQuad = [&](const Patch& patch, const Corners& source, const Corners& at) {
        std::array<SDL_Vertex, 4> quad{};
        for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = vertexOf(level, patch, source[i], at[i], alpha);
        for (const int corner : {0, 1, 2, 0, 2, 3}) (patch.isShade() ? shaded : textured).push_back(quad[corner]);
    };
    const Matrix toLevel = toTarget.inverse();
    for (const Patch& patch : level.patches) {
        if (toTarget.isUpright()) {
            const Rect pixels = pixelsOf(patch, toTarget);
            for (const Rect& box : visible) {
                const Rect part = pixels.intersection(box);
                if (!part.empty()) addQuad(patch, placed(cornersOf(part), toLevel), cornersOf(part));
            }
            continue;
        }
        // Cell by cell: a corner that met the middle of a slanting edge would leave pinholes along it.
        for (int left = patch.left; left < patch.right; left += Patch::cell) {
            const Rect cell = boxOf(left, patch.top, std::min(left + Patch::cell, patch.right), patch.bottom);
            const Rect pixels = toTarget.apply(cell);
            if (std::ranges::none_of(visible, [&](const Rect& box) { return box.overlaps(pixels); })) continue;
            addQuad(patch, cornersOf(cell), placed(cornersOf(cell), toTarget));
        }
    }
}

}  // namespace wumble::sdl
