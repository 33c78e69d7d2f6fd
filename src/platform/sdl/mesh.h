#pragma once

// The geometry of drawing: which parts of a picture can be seen, and the triangles that show them.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/display/definitions.h"

namespace wumble::sdl {

/// Boxes of whole pixels that do not overlap.
using Region = std::vector<Rect>;

void subtract(Region& region, const Rect& cover);

/// The corners of a convex shape, in order one way round or the other.
using Outline = std::vector<Point>;

/// The corners of a box that the matrix has placed.
Outline outlineOf(const Rect& box, const Matrix& matrix);

/// A large upright box within the outline of a turned or slanted box; empty for one turned by 45 degrees.
Rect uprightWithin(const Outline& outline);

/// The part of a convex outline that also lies within another one. Empty where they do not overlap.
Outline within(const Outline& outline, std::span<const Point> bounds);

/// Appends to `kept` the parts of `triangles` that lie within the convex `outline`, cut along its edges. Two
/// triangles that share an edge are cut alike along it, so that no pixel between them is lost or drawn twice.
void cut(std::span<const SDL_Vertex> triangles, std::span<const Point> outline, std::vector<SDL_Vertex>& kept);

/// The triangles of a level that is cut into patches.
struct PatchMesh {
    /// `toTarget` leads from the level's pixels to the target's. What lies outside `visible` may be left out.
    void build(const PictureLevel& level, const Matrix& toTarget, float alpha, const Region& visible);

    std::vector<SDL_Vertex> textured;
    std::vector<SDL_Vertex> shaded;  ///< Drawn without the texture, which takes a fifth of the time.
};

}  // namespace wumble::sdl
