/*
 * Lays out a rig's slots on every frame of a pose and joins the results into placements, each
 * covering a stretch of frames. `posed` makes one `Poser`, whose constructor works out keys,
 * phases and bone matrices, and then `placements` goes through the phases and slots. For each
 * frame `fill` picks the slot's content, `fillingFor` reads it or finds it again, and `extend`
 * adds a stance to the current run or begins another. The runs gather in `layers`.
 */
#include "bake/pose.h"

#include <algorithm>
#include <cmath>

#include "bake/compiler.h"
#include "bake/skeleton.h"

namespace wumble::bake {
namespace {

/// Sorts back to front: a slot's index, then a side and an index for each `before` or `behind` that hangs on it.
using Depth = std::vector<int>;

// A slot that hangs on another takes that one's depth, with the closing 0 turned into 1 or -1, and
// adds its own index and a 0. With slot 5 before slot 2 and slot 6 behind slot 2, the order is {2,
// -1, 6, 0}, {2, 0}, {2, 1, 5, 0}, {3, 0}. If both keys are given, `before` wins.
Depth depthOf(int slot, const std::vector<Node>& values, const Rig& rig, std::size_t steps = 0) {
    const Node& value = values[slot];
    const Node& anchor = value["before"] ? value["before"] : value["behind"];
    if (!anchor) return {slot, 0};
    if (steps > values.size()) throw anchor.error("slots lie before or behind each other in a circle");
    Depth depth = depthOf(rig.slot(anchor), values, rig, steps + 1);
    depth.back() = value["before"] ? 1 : -1;
    depth.insert(depth.end(), {slot, 0});
    return depth;
}

// Keeps the position and the lengths of the axes. A quarter turn at double size, with a = 0 and b
// = 2, gives a = 2 and b = 0.
Matrix withoutTurn(const Matrix& m) {
    return {std::hypot(m.a, m.b), 0, 0, std::hypot(m.c, m.d), m.tx, m.ty};
}

/// What a slot holds for a while.
struct Filling {
    Child child;
    int bone = noBone;
    bool upright = false;
    std::uint64_t identity = 0;  ///< The same for fillings that differ only in where they are.
};

class Poser {
public:
    Poser(const Node& pose, const Rig& rig, FrameReader& frames, int frameCount, Compiler& compiler)
        : rig(rig),
          frames(frames),
          compiler(compiler),
          keys(readPoseKeys(pose, rig, frames)),
          phases(phasesOf(pose, keys, rig, frameCount)),
          bones(moveBones(rig, phases, keys)),
          figure{.start = PlaceChange(pose).over(unmoved)} {
        for (const PoseKey& key : keys) figure.keys.add(key.frame, PlaceChange(key.node), readEase(key.node["ease"]));
    }

    std::vector<Placement> placements() {
        for (const Phase& phase : phases) {
            const std::vector<Node> values = slotValues(phase);
            for (int slot = 0; slot < std::ssize(values); ++slot) {
                compiler.errors.attempt([&] { fill(slot, phase, values[slot], depthOf(slot, values, rig)); });
            }
        }
        std::vector<Placement> all;
        // The map's order is the drawing order. The placements are moved out, so this works once
        // per `Poser`.
        for (auto& [depth, runs] : layers) {
            for (Run& run : runs) all.push_back(std::move(run.placement));
        }
        return all;
    }

private:
    /// The frames through which a slot keeps its content and its depth.
    struct Run {
        std::uint64_t identity;
        Placement placement;
    };

    std::vector<Node> slotValues(const Phase& phase) const {
        std::vector<Node> values;
        for (const Slot& slot : rig.slots) values.push_back(slot.value);
        const auto lay = [&](const Setting& setting) {
            for (const auto& [slot, change] : setting.slots) values[slot] = changedSlot(values[slot], change);
        };
        for (const Setting* layer : phase.layers) lay(*layer);
        lay(phase.own);
        return values;
    }

    /// The last motion that cycles the slot. What the pose itself shows there gives way only to its own motions.
    static const RunningMotion* cyclerOf(int slot, const Phase& phase) {
        const auto own = phase.own.slots.find(slot);
        // The key alone counts: a pose that hides the slot with `show: ~` has taken it as well.
        const bool isTaken = own != phase.own.slots.end() && own->second.has("show");
        const RunningMotion* cycler = nullptr;
        for (const RunningMotion& running : phase.motions) {
            if (running.motion->slots.contains(slot) && (running.isPosesOwn || !isTaken)) cycler = &running;
        }
        return cycler;
    }

    static const Node& cycled(const RunningMotion& running, int slot, int frame) {
        const std::vector<Node>& cycle = running.motion->slots.at(slot);
        const float progress = running.gain() < 1 ? 0 : running.progressOn(frame);
        // The small addend keeps rounding from picking the value before: a third of the way
        // through three values may come out as 0.99999, which must give index 1. Near the end it
        // can reach 3, which the remainder takes back to 0.
        return cycle[static_cast<std::size_t>(progress * static_cast<float>(cycle.size()) + 0.001F) % cycle.size()];
    }

    void fill(int slot, const Phase& phase, const Node& value, const Depth& depth) {
        const RunningMotion* cycler = cyclerOf(slot, phase);
        const auto own = phase.own.slots.find(slot);
        const bool isGuest = own != phase.own.slots.end() && own->second["show"];
        // The slot's own index stands just before the last number of its depth, so slots never
        // share a list. A run can go on into the next phase if the depth stays the same.
        std::vector<Run>& runs = layers[depth];
        for (int frame = phase.firstFrame; frame <= phase.lastFrame; ++frame) {
            const auto& filling =
                fillingFor(cycler ? changedSlot(value, cycled(*cycler, slot, frame)) : value, isGuest);
            if (filling && filling->child.placement.standsOn(frame)) extend(runs, *filling, frame);
        }
    }

    /// A clip that the pose brings, such as a held kitten, is a guest and keeps its own colours.
    const std::optional<Filling>& fillingFor(const Node& value, bool isGuest) {
        // The entry stays empty for a value that shows nothing or whose reading throws, so neither
        // is read again on later frames.
        const auto [known, isNew] = fillings.try_emplace(value.hash());
        if (!isNew || !showsSomething(value)) return known->second;
        Filling filling{readChild(value, frames, compiler), value["on"] ? rig.bone(value["on"]) : noBone,
                        value["upright"].flag()};
        for (const char* key : {"show", "area", "fill", "text", "name", "recolour", "hidden", "taps", "mask"}) {
            filling.identity = filling.identity * 31 + value[key].hash();
        }
        Shown& shown = filling.child.placement.content;
        if (!isGuest || std::holds_alternative<const Picture*>(shown))
            shown = compiler.recoloured(shown, rig.recolouring);
        return known->second = std::move(filling);
    }

    void extend(std::vector<Run>& runs, const Filling& filling, int frame) const {
        if (runs.empty() || runs.back().identity != filling.identity || runs.back().placement.lastFrame != frame - 1) {
            runs.push_back({filling.identity, filling.child.placement});
            runs.back().placement.firstFrame = frame;
            // From here on the run holds one stance for each frame, beginning with `firstFrame`.
            runs.back().placement.stances.clear();
        }
        // Frames count from 1, the entries of `bones` from 0.
        const Matrix bone = filling.bone == noBone ? Matrix{} : bones[frame - 1][filling.bone];
        const Stance whole = figure.stanceOn(frame);
        const Stance own = filling.child.stanceOn(frame);
        Placement& placement = runs.back().placement;
        placement.lastFrame = frame;
        // From the outside in: the whole figure, the bone, the slot's own place. `upright` takes
        // the turn from the bone alone, so a turn of the figure or of the slot itself still shows.
        placement.stances.push_back(
            {whole.matrix * (filling.upright ? withoutTurn(bone) : bone) * own.matrix, whole.alpha * own.alpha});
    }

    const Rig& rig;
    FrameReader& frames;
    Compiler& compiler;
    // Members are set up in the order of their declaration: `phases` needs `keys`, and `bones`
    // needs both.
    std::vector<PoseKey> keys;
    std::vector<Phase> phases;
    std::vector<std::vector<Matrix>> bones;
    Child figure;
    std::map<std::uint64_t, std::optional<Filling>> fillings;
    std::map<Depth, std::vector<Run>> layers;
};

}  // namespace

Keys poseKeys(const Rig& rig) {
    Keys keys{"rig", "bones", "reach", "slots", "motion", "still", "keys", "at", "scale", "rotate", "alpha"};
    for (const WordGroup& group : rig.groups) keys.push_back(group.name);
    return keys;
}

std::vector<Placement> posed(const Node& pose, const Rig& rig, FrameReader& frames, int frameCount,
                             Compiler& compiler) {
    return Poser(pose, rig, frames, frameCount, compiler).placements();
}

}  // namespace wumble::bake
