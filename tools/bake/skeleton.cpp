/*
 * Computes the matrix of each bone on each frame of a pose. Every phase has a rest `Skeleton`
 * built from its settings; for a frame, `Animator` puts the keys on it, then the motions, and last
 * turns limbs to their reaches. Near the end of a phase the result is blended with the next phase,
 * solved for the same frame. The keys set out from `start`, so it has to be complete, held reaches
 * included, before a frame is asked for. Bones, places and bends share one index.
 */
#include "bake/skeleton.h"

#include <cmath>
#include <numbers>

namespace wumble::bake {
namespace {

constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr int easeInFrames = 3;
// In degrees. A limb folded no further than this counts as nearly straight, and `hold` leaves its
// bend side alone.
constexpr float clearlyBent = 30;

float angleOf(Point p) {
    return std::atan2(p.y, p.x) * degreesPerRadian;
}

/// Angles take the short way round. A bone that is mirrored flips halfway, rather than shrink to nothing.
float between(float from, float to, float share, int channel) {
    // From 350 to 10, the remainder of -340 is 20, so halfway is 360 and not 180.
    if (channel == turn) return from + share * std::remainder(to - from, 360.0F);
    if ((channel == scaleX || channel == scaleY) && from * to < 0) return share < 0.5F ? from : to;
    return std::lerp(from, to, share);
}

/// All bones at one moment, each relative to its parent, with the reaches that are still to be solved.
struct Skeleton {
    explicit Skeleton(const Rig& rig) : bones(rig.bones.data()) {
        for (const Bone& bone : rig.bones) {
            places.push_back(bone.place);
            bends.push_back(bone.bend);
        }
    }

    int parentOf(int bone) const { return bones[bone].parent; }

    Matrix matrix(int bone) const {
        return bone == noBone ? Matrix{} : matrix(parentOf(bone)) * matrixOf(places[bone]);
    }

    Place whereIs(int bone) const {
        const Matrix world = matrix(bone);
        return {world.tx, world.ty};
    }

    // Reaches come after bones, so a setting that both turns a joint and gives its limb a reach
    // keeps that reach: `letGo` has dropped only older ones. A reach without a target just ends
    // the one before.
    void set(const Setting& setting) {
        for (const auto& [bone, change] : setting.bones) {
            places[bone] = change.over(places[bone]);
            if (change.values[turn]) letGo(bone);
        }
        for (const auto& [bone, bend] : setting.bends) bends[bone] = bend;
        for (const auto& [end, target] : setting.reaches) {
            reaches.erase(end);
            if (target) reaches[end] = {target->x, target->y};
        }
    }

    /// Turning a joint by hand ends an earlier reach that would bend it.
    void letGo(int joint) {
        std::erase_if(reaches, [&](const auto& reach) {
            return parentOf(reach.first) == joint || parentOf(parentOf(reach.first)) == joint;
        });
    }

    /// Turns the two bones above `end` so that it comes to `target`, or points them straight at it.
    void reach(int end, const Place& target) {
        const int joint = parentOf(end);
        Place& lower = places[joint];
        Place& upper = places[parentOf(joint)];
        // The target is taken into the space that the upper bone is placed in, so that the bones
        // above it drop out of the sum.
        const Point goal = matrix(parentOf(parentOf(joint))).inverse().apply(Point{target[posX], target[posY]});
        const Point way{goal.x - upper[posX], goal.y - upper[posY]};
        const Point first{lower[posX] * upper[scaleX], lower[posY] * upper[scaleY]};
        const Point second{places[end][posX] * lower[scaleX] * upper[scaleX],
                           places[end][posY] * lower[scaleY] * upper[scaleY]};
        const float a = std::hypot(first.x, first.y);
        const float b = std::hypot(second.x, second.y);
        // A bone of no length has no direction and would make the division below fail, so both
        // turns stay as they are.
        if (a * b == 0) return;
        // Law of cosines, for the angle between the two bones, 0 being straight. With a = b = 10
        // and a target 10 away, (100 - 200) / 200 = -0.5 folds the limb by 120 degrees. At 30 away
        // it is 3.5, which the clamp makes 1, so the limb lies straight.
        const float cosine = (way.x * way.x + way.y * way.y - a * a - b * b) / (2 * a * b);
        const float mirror = upper[scaleX] * upper[scaleY] < 0 ? -1 : 1;
        const float fold = std::acos(std::clamp(cosine, -1.0F, 1.0F)) * degreesPerRadian;
        // Only the sign of the bend counts: it picks one of the two sides to fold to. The angles
        // of the offsets come in because a bone need not lie along its own axis; a mirrored upper
        // bone reverses that correction.
        lower[turn] = std::copysign(fold, bends[joint]) + mirror * (angleOf(first) - angleOf(second));
        // With the upper bone at zero, the tip shows which way the folded limb points; the turn is
        // what is missing from there to the target.
        upper[turn] = 0;
        const Point tip = (matrixOf(upper) * matrixOf(lower)).apply(Point{places[end][posX], places[end][posY]});
        upper[turn] = std::remainder(angleOf(way) - angleOf({tip.x - upper[posX], tip.y - upper[posY]}), 360.0F);
    }

    /// Gives a limb without a reach one to where it already is, and keeps a clear bend on its side.
    void hold(int end) {
        if (reaches.contains(end)) return;
        reaches[end] = whereIs(end);
        const Place& lower = places[parentOf(end)];
        // For a limb of plain scale, this undoes the offset correction in `reach` and leaves the
        // signed fold.
        const float fold = std::remainder(
            lower[turn] + angleOf({places[end][posX], places[end][posY]}) - angleOf({lower[posX], lower[posY]}),
            360.0F);
        if (std::abs(fold) > clearlyBent) bends[parentOf(end)] = fold;
    }

    const Bone* bones;
    std::vector<Place> places;
    std::vector<float> bends;
    std::map<int, Place> reaches;
};

Skeleton restOf(const Phase& phase, const Rig& rig) {
    Skeleton skeleton(rig);
    for (const Setting* layer : phase.layers) skeleton.set(*layer);
    skeleton.set(phase.own);
    return skeleton;
}

class Animator {
public:
    Animator(const Rig& rig, const std::vector<Phase>& phases, const std::vector<PoseKey>& keys)
        : phases(phases), keys(keys), start(restOf(phases[0], rig)) {
        for (const Phase& phase : phases) rests.push_back(restOf(phase, rig));
        // Solved before the keys are added, as `hold` in `addKey` measures where the limbs of
        // `start` are.
        for (const auto& [end, target] : start.reaches) start.reach(end, target);
        for (const PoseKey& key : keys) addKey(key);
    }

    /// The bones of the next phase ease in over the last frames of this one.
    Skeleton on(int frame, std::size_t phase) const {
        Skeleton now = solved(frame, phase);
        if (phase + 1 == phases.size()) return now;
        const int change = phases[phase + 1].firstFrame;
        // With the next phase starting on frame 25, `from` is 21, and frames 22, 23 and 24 take
        // smooth(1/4), smooth(1/2) and smooth(3/4) of it: about 0.16, 0.5 and 0.84. In a shorter
        // phase the blend sets out from its first frame.
        const int from = std::max(phases[phase].firstFrame, change - easeInFrames - 1);
        if (frame <= from) return now;
        const float share = smooth(static_cast<float>(frame - from) / static_cast<float>(change - from));
        const Skeleton next = solved(frame, phase + 1);
        for (std::size_t bone = 0; bone < now.places.size(); ++bone) {
            for (int channel = 0; channel < channelCount; ++channel) {
                now.places[bone][channel] =
                    between(now.places[bone][channel], next.places[bone][channel], share, channel);
            }
        }
        return now;
    }

private:
    void addKey(const PoseKey& key) {
        const Ease ease = readEase(key.node["ease"]);
        for (const auto& [bone, change] : key.setting.bones) boneKeys[bone].add(key.frame, change, ease);
        for (const auto& [end, target] : key.setting.reaches) {
            if (!target) throw key.node.error("a key's reach needs a point");
            // Gives the limb a point to set out from, which `keyed` looks up without a test.
            start.hold(end);
            reachKeys[end].tracks[posX].add(key.frame, target->x, ease);
            reachKeys[end].tracks[posY].add(key.frame, target->y, ease);
        }
    }

    Skeleton keyed(int frame, std::size_t phase) const {
        Skeleton skeleton = rests[phase];
        for (const auto& [bone, tracks] : boneKeys) {
            skeleton.places[bone] = tracks.at(frame, 1, start.places[bone], skeleton.places[bone]);
        }
        for (const auto& [end, tracks] : reachKeys) {
            // If the phase has no reach for this limb, the limb bends as in `start`, where `hold`
            // may have noted its side.
            if (!skeleton.reaches.contains(end))
                skeleton.bends[skeleton.parentOf(end)] = start.bends[start.parentOf(end)];
            skeleton.reaches[end] = tracks.at(frame, 1, start.reaches.at(end), {});
        }
        // The break needs the keys in order of frame. A bend has no in-between: it switches on the
        // frame of its key and stays until a later key changes it.
        for (const PoseKey& key : keys) {
            if (key.frame > frame) break;
            for (const auto& [bone, bend] : key.setting.bends) skeleton.bends[bone] = bend;
        }
        return skeleton;
    }

    Skeleton solved(int frame, std::size_t phase) const {
        Skeleton skeleton = keyed(frame, phase);
        const std::vector<RunningMotion>& motions = phases[phase].motions;
        // Turns from motions are summed apart, since solving a reach overwrites the turn of both
        // joints.
        std::vector<float> swings(skeleton.places.size());
        for (const RunningMotion& running : motions) {
            for (const auto& [bone, cycles] : running.motion->bones) {
                running.move(skeleton.places[bone], frame, cycles);
                if (!cycles[turn].empty()) swings[bone] += running.valueOn(frame, cycles[turn]);
            }
        }
        // A second pass, so that a limb without a reach is held where all the bone motions have
        // left it.
        for (const RunningMotion& running : motions) {
            for (const auto& [end, cycles] : running.motion->reaches) {
                skeleton.hold(end);
                running.move(skeleton.reaches[end], frame, cycles);
            }
        }
        for (const auto& [end, target] : skeleton.reaches) solveReach(skeleton, end, swings);
        return skeleton;
    }

    /// Motions swing a limb about its reach, and a joint that has keys of its own follows those.
    void solveReach(Skeleton& skeleton, int end, const std::vector<float>& swings) const {
        const std::array joints{skeleton.parentOf(end), skeleton.parentOf(skeleton.parentOf(end))};
        const std::array turns{skeleton.places[joints[0]][turn], skeleton.places[joints[1]][turn]};
        skeleton.reach(end, skeleton.reaches.at(end));
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const auto tracks = boneKeys.find(joints[i]);
            // One turn key is enough, wherever it lies: on every frame the joint gets back the
            // turn it had before the reach was solved.
            const bool isKeyed = tracks != boneKeys.end() && !tracks->second.tracks[turn].empty();
            float& angle = skeleton.places[joints[i]][turn];
            angle = isKeyed ? turns[i] : angle + swings[joints[i]];
        }
    }

    const std::vector<Phase>& phases;
    const std::vector<PoseKey>& keys;
    Skeleton start;  ///< Frame 1 without motions: where the keys set out from.
    std::vector<Skeleton> rests;
    std::map<int, PlaceTracks> boneKeys;
    std::map<int, PlaceTracks> reachKeys;
};

}  // namespace

std::vector<std::vector<Matrix>> moveBones(const Rig& rig, const std::vector<Phase>& phases,
                                           const std::vector<PoseKey>& keys) {
    const Animator animator(rig, phases, keys);
    std::vector<std::vector<Matrix>> frames;
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        for (int frame = phases[phase].firstFrame; frame <= phases[phase].lastFrame; ++frame) {
            const Skeleton skeleton = animator.on(frame, phase);
            std::vector<Matrix>& matrices = frames.emplace_back();
            for (const Bone& bone : rig.bones) {
                // One matrix is added per bone, so the size is the index of this bone. Parents
                // have to come before their children in the rig, as their matrices are read from
                // the same list.
                const Matrix own = matrixOf(skeleton.places[matrices.size()]);
                matrices.push_back(bone.parent == noBone ? own : matrices[bone.parent] * own);
            }
        }
    }
    return frames;
}

}  // namespace wumble::bake
