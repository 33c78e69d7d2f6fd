#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures.h"
#include "bake/templates.h"
#include "bake/track.h"

namespace wumble::bake {

/// Bones and slots are known by their index in the rig.
inline constexpr int noBone = -1;

struct Bone {
    std::string name;
    int parent = noBone;
    Place place = unmoved;
    float bend = 1;
};

struct Slot {
    std::string name;
    Node value;  ///< A map with the keys of a child and those of a slot.
};

/// What a word, a motion's `pose`, a pose or one of its keys sets.
struct Setting {
    std::map<int, PlaceChange> bones;
    std::map<int, float> bends;
    std::map<int, std::optional<Point>> reaches;  ///< Without a point, the limb lets go of an earlier reach.
    std::map<int, Node> slots;
    std::vector<Node> motions;
};

/// Evenly spaced values round one cycle; empty for a channel that stays still.
using Cycle = std::vector<float>;

struct Motion {
    float period = 12;
    int hold = 1;  ///< Frames for which each of its values is held.
    Setting pose;
    std::map<int, PerChannel<Cycle>> bones;
    std::map<int, PerChannel<Cycle>> reaches;
    std::map<int, std::vector<Node>> slots;
};

struct WordGroup {
    std::string name;
    std::map<std::string, Setting> words;
    const Setting& word(const Node& word) const;
};

class Rig {
public:
    Rig(const Node& name, const Sources& sources, Errors& errors);

    int bone(const Node& name) const;
    int slot(const Node& name) const;
    const Motion& motion(const Node& name) const;
    /// Reads the keys `bones`, `reach`, `slots` and `motion` of a map.
    Setting readSetting(const Node& node) const;
    std::vector<Node> everySlotValue() const;

    std::vector<Bone> bones;  ///< Parents first.
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<WordGroup> groups;
    std::map<std::string, Motion> motions;
    Node defaultWords;
    Setting defaults;
    Recolouring recolouring;

private:
    void readBone(const Entry& entry);
    Motion readMotion(const Node& node) const;
    Node readSlotValue(const Node& node) const;
    int limbEnd(const Node& name) const;
};

/// A slot's value with a change laid over it.
Node changedSlot(const Node& value, const Node& change);

}  // namespace wumble::bake
