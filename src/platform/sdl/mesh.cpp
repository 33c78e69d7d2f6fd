/*
 * Turns picture patches into triangles and cuts polygons and triangles to convex outlines.
 * `PatchMesh::build` gives an upright picture corners on whole pixels, trimming textured patches
 * to the visible boxes, and splits a turned one into cells. `Edges` measures on which side of an
 * outline's edges a point lies, and `keepInside` uses it to clip against one edge at a time;
 * `within` and `cut` run it over every edge in turn. `subtract` keeps a region free of overlaps as
 * covers are taken out of it.
 */
#include "platform/sdl/mesh.h"
#include "platform/display/ranges.h"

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
    // Corners are rounded, not sizes: if one patch ends at 10 and the next begins there, a scale
    // of 1.25 takes both to 12.5 and then to 13.
    const Point from{std::round(corners[0].x), std::round(corners[0].y)};
    const Point to{std::round(corners[2].x), std::round(corners[2].y)};
    // A mirroring matrix can put the first corner to the right of the third or below it, so the
    // box is built from the lesser coordinates and the absolute differences.
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// The vertex `at` a point of the target that shows the point `source` of the level.
SDL_Vertex vertexOf(const PictureLevel& level, const Patch& patch, Point source, Point at, float alpha) {
    // Colour channels are multiplied by alpha just as the opacity is, so the vertices suit
    // blending with premultiplied colours. Adding 0.5 rounds to the nearest: 255 at an alpha of
    // 0.5 gives 128.
    const auto faded = [&](float channel) {
        return static_cast<Uint8>(std::clamp(channel * alpha + 0.5F, 0.F, 255.F));
    };
    if (patch.isShade()) {
        const auto [blue, green, red, opacity] = patch.shadeAt(source);
        return {{at.x, at.y}, {faded(red), faded(green), faded(blue), faded(opacity)}, {}};
    }
    const Uint8 white = faded(255);
    // A corner rounded to a whole pixel can lead back to a point slightly beyond the level, hence
    // the clamping to the texture.
    return {{at.x, at.y},
            {white, white, white, white},
            {std::clamp((source.x - patch.left + patch.textureX) / level.textureWidth, 0.0F, 1.0F),
             std::clamp((source.y - patch.top + patch.textureY) / level.textureHeight, 0.0F, 1.0F)}};
}

/// How far a point lies inside each edge of a convex outline, times the edge's length: below 0 is outside.
class Edges {
public:
    // Keeps a view of the outline, not a copy: the points must outlive this object and stay
    // unchanged. The sign of the area tells which way round the corners run, and `turn` evens that
    // out, so that inside is positive for either order.
    explicit Edges(std::span<const Point> outline) : outline(outline) {
        float twiceArea = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point& from = outline[i];
            const Point& to = outline[(i + 1) % outline.size()];
            twiceArea += from.x * to.y - to.x * from.y;
        }
        turn = twiceArea < 0 ? -1.0F : 1.0F;
        isEmpty = outline.size() < 3 || twiceArea == 0;
    }

    std::size_t size() const { return outline.size(); }
    bool empty() const { return isEmpty; }

    float length(std::size_t edge) const {
        const Point& from = outline[edge];
        const Point& to = outline[(edge + 1) % outline.size()];
        return std::hypot(to.x - from.x, to.y - from.y);
    }

    float inside(std::size_t edge, Point p) const {
        const Point& from = outline[edge];
        const Point& to = outline[(edge + 1) % outline.size()];
        // For the edge from (0, 0) to (10, 0) of a box that lies below it, the point (3, 2) gives
        // 10 * 2 - 0 * 3 = 20: a distance of 2 times a length of 10.
        return turn * ((to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x));
    }

private:
    std::span<const Point> outline;
    float turn = 1;
    bool isEmpty = true;
};

// The two overloads of `positionOf` and of `between` let `keepInside` clip bare points and full
// vertices with the same code.
Point positionOf(const Point& point) {
    return point;
}

Point positionOf(const SDL_Vertex& vertex) {
    return {vertex.position.x, vertex.position.y};
}

Point between(const Point& from, const Point& to, float share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Colour and texture position are mixed by the same share as the place, so a cut triangle goes on
// showing what it showed there before.
SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto mixChannel = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {mixChannel(from.color.r, to.color.r), mixChannel(from.color.g, to.color.g),
             mixChannel(from.color.b, to.color.b), mixChannel(from.color.a, to.color.a)},
            {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

/// Keeps the part of a convex polygon on the inner side of one edge. A new corner is always found from the inner end
/// of the side it lies on, so that a side shared with a neighbour is cut at exactly the same point.
template <class Corner>
void keepInside(std::vector<Corner>& polygon, std::vector<Corner>& spare, const Edges& edges, std::size_t edge) {
    spare.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromInside = edges.inside(edge, positionOf(from));
        const float toInside = edges.inside(edge, positionOf(to));
        // A corner exactly on the edge counts as inside, so a polygon that just touches it is not
        // cut there.
        if (fromInside >= 0) spare.push_back(from);
        if ((fromInside >= 0) == (toInside >= 0)) continue;
        // The share is the inner end's part of the whole distance: from 30 inside to 10 outside it
        // is 30 / 40, so the new corner lies three quarters of the way out.
        spare.push_back(fromInside >= 0 ? between(from, to, fromInside / (fromInside - toInside))
                                        : between(to, from, toInside / (toInside - fromInside)));
    }
    // The result ends up in `polygon`, and the old corners' storage serves the next edge.
    std::swap(polygon, spare);
}

}  // namespace

Outline outlineOf(const Rect& box, const Matrix& matrix) {
    const Corners corners = placed(cornersOf(box), matrix);
    return {corners.begin(), corners.end()};
}

Rect uprightWithin(const Outline& outline) {
    // Between the two middle corners across and the two middle ones down. That holds for a parallelogram; anything
    // else is checked.
    if (outline.size() != 4) return {};
    std::array<float, 4> across{};
    std::array<float, 4> down{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        across.at(i) = outline[i].x;
        down.at(i) = outline[i].y;
    }
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    // The slanted box (0, 0), (10, 0), (14, 6), (4, 6) has 0, 4, 10, 14 across and 0, 0, 6, 6
    // down, which gives the box from (4, 0) to (10, 6). At 45 degrees the middle values coincide
    // and the box is empty.
    const Rect box{across[1], down[1], across[2] - across[1], down[2] - down[1]};
    const Edges edges(outline);
    if (box.empty() || edges.empty()) return {};
    constexpr float slack = 0.01F;  // Pixels, for rounding.
    for (const Point& corner : cornersOf(box)) {
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            // `inside` returns the distance times the edge's length, so the slack is scaled by
            // that length too.
            if (edges.inside(edge, corner) < -slack * edges.length(edge)) return {};
        }
    }
    return box;
}

Outline within(const Outline& outline, std::span<const Point> bounds) {
    const Edges edges(bounds);
    if (edges.empty()) return {};
    Outline kept = outline;
    Outline spare;
    for (std::size_t edge = 0; edge < edges.size() && !kept.empty(); ++edge) keepInside(kept, spare, edges, edge);
    // Outlines that merely touch can leave corners without any area between them; that counts as
    // no overlap.
    return Edges(kept).empty() ? Outline{} : kept;
}

void cut(std::span<const SDL_Vertex> triangles, std::span<const Point> outline, std::vector<SDL_Vertex>& kept) {
    const Edges edges(outline);
    if (edges.empty()) return;
    std::vector<SDL_Vertex> polygon;
    std::vector<SDL_Vertex> spare;
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto triangle = triangles.subspan(first, 3);
        bool whole = true;
        bool outside = false;
        // All three corners outside a single edge put the triangle outside; all inside every edge
        // keep it whole, with its vertices untouched. A triangle beyond a corner of the outline
        // may pass for neither, and is then clipped away below.
        for (std::size_t edge = 0; edge < edges.size() && !outside; ++edge) {
            int in = 0;
            for (const SDL_Vertex& corner : triangle) in += edges.inside(edge, positionOf(corner)) >= 0 ? 1 : 0;
            whole = whole && in == 3;
            outside = in == 0;
        }
        if (outside) continue;
        if (whole) {
            kept.insert(kept.end(), triangle.begin(), triangle.end());
            continue;
        }
        polygon.assign(triangle.begin(), triangle.end());
        for (std::size_t edge = 0; edge < edges.size() && !polygon.empty(); ++edge) {
            keepInside(polygon, spare, edges, edge);
        }
        // The clipped triangle is still convex, so a fan from its first corner fills it: five
        // corners give 0-1-2, 0-2-3 and 0-3-4. Fewer than three give nothing.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            for (const std::size_t corner : {std::size_t{0}, i, i + 1}) kept.push_back(polygon[corner]);
        }
    }
}

void subtract(Region& region, const Rect& cover) {
    // The old boxes are moved out first, so that the pieces can be added to `region` while the
    // loop runs.
    for (const Rect& box : std::exchange(region, {})) {
        const Rect hole = box.intersection(cover);
        if (hole.empty()) {
            region.push_back(box);
            continue;
        }
        // Full-width strips above and below the hole, and pieces of its height left and right, so
        // none overlap. A hole of 4 by 5 at (2, 3) in a box of 10 by 10 leaves 10 by 3, 2 by 5, 4
        // by 5 and 10 by 2.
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
    // Leads whole target pixels back to the level, to find what each rounded or trimmed corner
    // should show.
    const Matrix toLevel = toTarget.inverse();
    for (const Patch& patch : level.patches) {
        if (toTarget.isUpright()) {
            const Rect pixels = pixelsOf(patch, toTarget);
            // A shaded patch is drawn whole: its corners' colours are rounded, so cut where a cover begins, it would
            // come out a shade different. A textured one is cut to what is seen of it.
            if (patch.isShade()) {
                if (ranges::any_of(visible, [&](const Rect& box) { return box.overlaps(pixels); })) {
                    addQuad(patch, placed(cornersOf(pixels), toLevel), cornersOf(pixels));
                }
                continue;
            }
            for (const Rect& box : visible) {
                const Rect part = pixels.intersection(box);
                // The visible boxes do not overlap, so no pixel is blended twice even where a
                // patch spans several of them.
                if (!part.empty()) addQuad(patch, placed(cornersOf(part), toLevel), cornersOf(part));
            }
            continue;
        }
        // Cell by cell: a corner that met the middle of a slanting edge would leave pinholes along it.
        for (int left = patch.left; left < patch.right; left += Patch::cell) {
            // The last cell is narrower where the patch's width is not a multiple of the cell's.
            const Rect cell = boxOf(left, patch.top, std::min(left + Patch::cell, patch.right), patch.bottom);
            const Rect pixels = toTarget.apply(cell);
            // A cell is drawn whole if its box meets anything visible; turned cells are not
            // trimmed here.
            if (ranges::none_of(visible, [&](const Rect& box) { return box.overlaps(pixels); })) continue;
            addQuad(patch, cornersOf(cell), placed(cornersOf(cell), toTarget));
        }
    }
}

}  // namespace wumble::sdl
