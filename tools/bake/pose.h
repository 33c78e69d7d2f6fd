#pragma once

#include "bake/child.h"
#include "bake/rig.h"

namespace wumble::bake {

/// The keys that a pose has beside those of every clip.
Keys poseKeys(const Rig& rig);
/// The rig's slots as the children of a clip, back to front.
std::vector<Placement> posed(const Node& pose, const Rig& rig, FrameReader& frames, int frameCount, Compiler& compiler);

}  // namespace wumble::bake
