/*
 * Cuts a pose into phases at the keys that change its words, slots or motions, and works out how
 * each motion moves. phasesOf carries the words and the pose's own setting from key to key, so it
 * needs the keys in frame order, as readPoseKeys returns them; phaseFrom stacks the settings that
 * hold in one phase. fitMotions comes last because it reads the first and last frames of the
 * phases. The RunningMotion methods then turn a frame into a value.
 */
#include "bake/phase.h"

#include <algorithm>
#include <cmath>

namespace wumble::bake {
namespace {

/// The slope at a value between two others: level at a turning point, so that the curve never overshoots.
float slope(float before, float value, float after) {
    const float in = value - before;
    const float out = after - value;
    // The harmonic mean leans to the gentler side: steps of 1 and 3 give 1.5, not 2. The test also
    // keeps the divisor from being zero.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

float sample(const Cycle& cycle, float progress) {
    // With four values, progress 0.625 is position 2.5, so index 2 and t 0.5. Indices wrap round,
    // so the last value leads back to the first. The cycle must not be empty.
    const float position = progress * static_cast<float>(cycle.size());
    const auto index = static_cast<std::size_t>(position);
    const auto value = [&](int offset) { return cycle[(index + cycle.size() + offset) % cycle.size()]; };
    const float t = position - static_cast<float>(index);
    return std::lerp(value(0), value(1), smooth(t)) +
           t * (1 - t) * ((1 - t) * slope(value(-1), value(0), value(1)) - t * slope(value(0), value(1), value(2)));
}

auto findMotion(Phase& phase, const Motion* motion) {
    return std::ranges::find(phase.motions, motion, &RunningMotion::motion);
}

/// `words` holds the pose's word for each group, and `still`.
Phase phaseFrom(int frame, const Node& words, const Setting& own, const Rig& rig) {
    Phase phase{.firstFrame = frame, .layers = {&rig.defaults}, .own = own};
    for (const WordGroup& group : rig.groups) {
        const Node& word = words[group.name] ? words[group.name] : rig.defaultWords[group.name];
        if (word) phase.layers.push_back(&group.word(word));
    }
    const auto addMotions = [&](const Setting& setting) {
        for (const Node& name : setting.motions) {
            const Motion* motion = &rig.motion(name);
            // A motion named again moves to the end, so its pose lies over the others and
            // `isPosesOwn` follows the latest naming.
            if (const auto known = findMotion(phase, motion); known != phase.motions.end()) phase.motions.erase(known);
            phase.motions.push_back({motion, &setting == &own});
        }
    };
    if (!words["still"].flag()) {
        for (const Setting* layer : phase.layers) addMotions(*layer);
    }
    addMotions(own);
    // Done only now, as adding to `layers` while the loop above goes through it could invalidate
    // its iterators.
    for (const RunningMotion& running : phase.motions) phase.layers.push_back(&running.motion->pose);
    return phase;
}

void fitMotions(std::vector<Phase>& phases) {
    for (auto phase = phases.begin(); phase != phases.end(); ++phase) {
        for (RunningMotion& running : phase->motions) {
            const auto runsIn = [&](Phase& other) { return findMotion(other, running.motion) != other.motions.end(); };
            // Neighbouring phases with the same motion share one run, so it does not start afresh
            // between them: in phases 1 to 10 and 11 to 30 it gets first frame 1 and length 30.
            auto first = phase;
            while (first != phases.begin() && runsIn(*std::prev(first))) --first;
            const auto last = std::prev(std::find_if_not(phase, phases.end(), runsIn));
            running.firstFrame = first->firstFrame;
            running.length = last->lastFrame - first->firstFrame + 1;
        }
    }
}

Keys changeKeys(const Rig& rig) {
    Keys keys{"slots", "motion", "still"};
    for (const WordGroup& group : rig.groups) keys.push_back(group.name);
    return keys;
}

}  // namespace

float RunningMotion::progressOn(int frame) const {
    // A whole number of cycles lets the run end where it began. With length 50, period 24 and hold
    // 4 there are 2 cycles; 30 frames in, 28 is held, and 56 % 50 = 6 gives 0.12.
    const long cycles = std::max(1L, std::lround(static_cast<float>(length) / motion->period));
    const long held = (frame - firstFrame) - (frame - firstFrame) % motion->hold;
    const long step = ((held * cycles) % length + length) % length;
    return static_cast<float>(step) / static_cast<float>(length);
}

float RunningMotion::gain() const {
    // A run of 20 frames with period 80 gives a share of 0.5 and a gain of 0.25.
    const float share = std::min(1.0F, 2 * static_cast<float>(length) / motion->period);
    return share * share;
}

float RunningMotion::valueOn(int frame, const Cycle& cycle) const {
    return std::lerp(cycle[0], sample(cycle, progressOn(frame)), gain());
}

void RunningMotion::move(Place& place, int frame, const PerChannel<Cycle>& cycles) const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (cycles[channel].empty()) continue;
        const float value = valueOn(frame, cycles[channel]);
        place[channel] = channel == scaleX || channel == scaleY ? place[channel] * value : place[channel] + value;
    }
}

std::vector<PoseKey> readPoseKeys(const Node& pose, const Rig& rig, FrameReader& frames) {
    std::vector<PoseKey> keys;
    for (const auto& [frame, key] : pose["keys"].entries()) {
        key.allowOnly({"bones", "reach", "at", "scale", "rotate", "alpha", "ease"}, changeKeys(rig));
        keys.push_back({frames.frame(frame), key, rig.readSetting(key)});
    }
    // Stable, so that of two keys on one frame the one written later is applied later.
    std::ranges::stable_sort(keys, {}, &PoseKey::frame);
    return keys;
}

std::vector<Phase> phasesOf(const Node& pose, const std::vector<PoseKey>& keys, const Rig& rig, int frameCount) {
    const Keys changes = changeKeys(rig);
    Node words = pose;
    Setting own = rig.readSetting(pose);
    std::vector<Phase> phases{phaseFrom(1, words, own, rig)};
    for (const PoseKey& key : keys) {
        const bool changesAny = std::ranges::any_of(changes, [&](auto name) { return key.node.has(name); });
        if (!changesAny || key.frame > frameCount) continue;
        words = words.merged(key.node);
        for (const auto& [slot, change] : key.setting.slots) own.slots[slot] = changedSlot(own.slots[slot], change);
        if (key.node.has("motion")) own.motions = key.setting.motions;
        // A key on the first frame of the latest phase replaces that phase, which would otherwise
        // be left without frames. A key on frame 1 does this to the opening phase.
        if (phases.back().firstFrame == key.frame) phases.pop_back();
        if (!phases.empty()) phases.back().lastFrame = key.frame - 1;
        phases.push_back(phaseFrom(key.frame, words, own, rig));
    }
    phases.back().lastFrame = frameCount;
    fitMotions(phases);
    return phases;
}

}  // namespace wumble::bake
