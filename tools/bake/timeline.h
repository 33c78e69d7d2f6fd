#pragma once

#include "bake/compiler.h"

namespace wumble::bake {

/// Builds the frames and children of a clip whose `like` and parameters have been worked in.
ClipDefinition readTimeline(const Node& clip, Compiler& compiler);

}  // namespace wumble::bake
