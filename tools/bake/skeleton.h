#pragma once

#include "bake/phase.h"

namespace wumble::bake {

/// For each frame of a pose, from the first on, the matrix of each bone in the rig's own space.
std::vector<std::vector<Matrix>> moveBones(const Rig& rig, const std::vector<Phase>& phases,
                                           const std::vector<PoseKey>& keys);

}  // namespace wumble::bake
