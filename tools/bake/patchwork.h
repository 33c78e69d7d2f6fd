#pragma once

// What the baker finds out about a large picture, so that the game need not store and draw all of it.

#include <vector>

#include "bake/bitmap.h"
#include "platform/display/definitions.h"

namespace wumble::bake {

struct Patchwork {
    std::vector<Patch> patches;
    Bitmap texture;  ///< The pixels of the patches that need any, each with a margin for smooth sampling.
};

/// Leaves out what is transparent, and keeps only the corner colours of what is flat or evenly shaded.
Patchwork cutIntoPatches(const Bitmap& bitmap);

/// The largest box, in shares of the bitmap's sides, that is opaque however it is sampled. It may be empty.
Rect largestOpaqueBox(const Bitmap& bitmap);

}  // namespace wumble::bake
