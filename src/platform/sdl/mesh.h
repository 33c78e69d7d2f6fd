#pragma once

// The geometry of drawing: which parts of a picture can be seen, and the triangles that show them.

#include <SDL.h>

#include <vector>

#include "platform/display/definitions.h"

namespace wumble::sdl {

/// Boxes of whole pixels that do not overlap.
using Region = std::vector<Rect>;

void subtract(Region& region, const Rect& cover);

/// The triangles of a level that is cut into patches.
struct PatchMesh {
    /// `toTarget` leads from the level's pixels to the target's. What lies outside `visible` may be left out.
    void build(const PictureLevel& level, const Matrix& toTarget, float alpha, const Region& visible);

    std::vector<SDL_Vertex> textured;
    std::vector<SDL_Vertex> shaded;  ///< Drawn without the texture, which takes a fifth of the time.
};

}  // namespace wumble::sdl
