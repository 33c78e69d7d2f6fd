#pragma once

#include "bake/child.h"
#include "bake/rig.h"

namespace wumble::bake {

/// A motion fitted to the frames through which it runs without a break.
struct RunningMotion {
    /// How far through its cycle it is, from 0 to below 1.
    float progressOn(int frame) const;
    /// Below 1 for a motion whose period is over twice as long as its run: it is damped rather than hurried.
    float gain() const;
    float valueOn(int frame, const Cycle& cycle) const;
    /// Adds the cycles to a place; scales multiply.
    void move(Place& place, int frame, const PerChannel<Cycle>& cycles) const;

    const Motion* motion = nullptr;
    bool isPosesOwn = false;
    int firstFrame = 1;
    int length = 1;
};

/// A stretch of a pose through which its words, slots and motions stay the same.
struct Phase {
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<const Setting*> layers;  ///< From the rig's default, the words and the motions; later ones win.
    Setting own;                         ///< From the pose itself, over all of those.
    std::vector<RunningMotion> motions;
};

/// A key of a pose.
struct PoseKey {
    int frame = 1;
    Node node;
    Setting setting;
};

std::vector<PoseKey> readPoseKeys(const Node& pose, const Rig& rig, FrameReader& frames);
std::vector<Phase> phasesOf(const Node& pose, const std::vector<PoseKey>& keys, const Rig& rig, int frameCount);

}  // namespace wumble::bake
