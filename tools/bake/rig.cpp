/*
 * Reads a rig from its source and checks the names in it, so that poses can work with indices.
 * `inherited` first merges the rig with those it is like, and the constructor then reads bones,
 * slots, motions, words and defaults in that order, because each part may name things from the
 * earlier ones. Words, defaults and the poses of motions all pass through `readSetting`.
 * `changedSlot` is the one rule for laying a change over a slot, used here for inheritance and in
 * pose.cpp for phases and cycles.
 */
#include "bake/rig.h"

#include <algorithm>

#include "bake/child.h"

namespace wumble::bake {
namespace {

const Keys settingKeys{"bones", "reach", "slots", "motion"};

/// A name, `~` or a clip in place is short for a map with `show`.
Node asSlotValue(const Node& node) {
    const bool isShort = !node.isMap() || node.has("rig") || node.has("like") || node.has("children");
    return isShort ? Node().with("show", node) : node;
}

// Works from the farthest ancestor down. Slots are laid over each other one by one with
// `changedSlot`, so a rig can move an inherited slot without repeating its content; the other keys
// go through `merged`.
Node inherited(const Node& name, const Sources& sources, std::size_t depth = 0) {
    const auto source = sources.find(name.text());
    if (source == sources.end()) throw name.error("unknown rig '" + name.text() + "'");
    // A chain longer than the number of sources must have met one of them twice.
    if (depth > sources.size()) throw name.error("rig '" + name.text() + "' is like itself");
    const Node& own = source->second.value;
    const Node base = own["like"] ? inherited(own["like"], sources, depth + 1) : Node();
    Node slots = base["slots"];
    for (const auto& [slot, value] : own["slots"].entries()) {
        slots = slots.with(slot.text(), changedSlot(slots[slot.text()], asSlotValue(value)));
    }
    // The slots are set last, as `merged` alone would not apply the rules of `changedSlot`.
    return base.merged(own).with("slots", slots);
}

template <class Named>
int indexOf(const std::vector<Named>& all, const Node& name, const std::string& kind) {
    const auto found = std::ranges::find(all, name.text(), &Named::name);
    if (found == all.end()) throw name.error("unknown " + kind + " '" + name.text() + "'");
    return static_cast<int>(found - all.begin());
}

// `sx` and `sy` each fall back on `scale`, so `scale: [1, 1.1]` with `sy: [1, 0.9]` stretches x to
// 1.1 while y shrinks to 0.9. A missing key gives an empty cycle.
PerChannel<Cycle> readCycles(const Node& node) {
    const auto cycle = [&](std::string_view key) {
        Cycle values;
        for (const Node& value : node[key].flattened()) values.push_back(value.number());
        return values;
    };
    return {cycle("x"), cycle("y"), cycle(node["sx"] ? "sx" : "scale"), cycle(node["sy"] ? "sy" : "scale"),
            cycle("rotate")};
}

}  // namespace

Node changedSlot(const Node& value, const Node& change) {
    Node changed = value;
    // New content replaces the old as a whole: `{area, fill, on: head}` changed by `{show: hat}`
    // becomes `{on: head, show: hat}`. A change without content, such as a new place, leaves it
    // alone.
    if (change.has("show") || showsSomething(change)) changed = changed.without({"show", "area", "fill", "text"});
    // The two go together because `depthOf` prefers `before`, so an old one would win over a new
    // `behind`. A change to `behind: ~` frees the slot from either.
    if (change.has("before") || change.has("behind")) changed = changed.without({"before", "behind"});
    for (const auto& [key, given] : change.entries()) changed = changed.with(key.text(), given);
    return changed;
}

const Setting& WordGroup::word(const Node& word) const {
    const auto found = words.find(word.text());
    if (found == words.end()) throw word.error("unknown word '" + word.text() + "' for '" + name + "'");
    return found->second;
}

Rig::Rig(const Node& name, const Sources& sources, Errors& errors) {
    const Node rig = inherited(name, sources);
    errors.attempt([&] { rig.allowOnly({"like", "recolour", "bones", "slots", "words", "default", "motions"}); });
    errors.attempt([&] { recolouring = readRecolouring(rig["recolour"]); });
    for (const Entry& entry : rig["bones"].entries()) errors.attempt([&] { readBone(entry); });
    // All names come first, so that `before` and `behind` can also point to slots further down.
    for (const Entry& entry : rig["slots"].entries()) slots.push_back({entry.key.text()});
    for (Slot& slot : slots) errors.attempt([&] { slot.value = readSlotValue(rig["slots"][slot.name]); });

    // A motion whose reading throws stays here with its default values, so settings that name it
    // still find it.
    for (const Entry& entry : rig["motions"].entries()) motions[entry.key.text()];
    for (const Entry& entry : rig["motions"].entries()) {
        errors.attempt([&] { motions[entry.key.text()] = readMotion(entry.value); });
    }
    Keys groupNames;
    for (const auto& [groupName, words] : rig["words"].entries()) {
        groupNames.push_back(groupName.text());
        groups.push_back({groupName.text()});
        for (const Entry& entry : words.entries()) {
            Setting& word = groups.back().words[entry.key.text()];
            // Two attempts, so that a key out of place does not keep the rest of the word from
            // being read.
            errors.attempt([&] { entry.value.allowOnly(settingKeys); });
            errors.attempt([&] { word = readSetting(entry.value); });
        }
    }
    // Read after the groups, because the defaults may use each group's name as a key.
    defaultWords = rig["default"];
    errors.attempt([&] { defaultWords.allowOnly(settingKeys, groupNames); });
    errors.attempt([&] { defaults = readSetting(defaultWords); });
}

void Rig::readBone(const Entry& entry) {
    const Node& node = entry.value;
    // Finds only bones read before this one, which is what keeps parents first and rules out
    // circles.
    const int parent = node["on"] ? bone(node["on"]) : noBone;
    bones.push_back(
        {entry.key.text(), parent, PlaceChange(node).over(unmoved), node["bend"] ? node["bend"].number() : 1});
    // Checked after the bone is added, so that a stray key does not make the bones on it fail as
    // well.
    node.allowOnly({"on", "at", "rotate", "scale", "bend"});
}

int Rig::bone(const Node& name) const {
    return indexOf(bones, name, "bone");
}

int Rig::slot(const Node& name) const {
    return indexOf(slots, name, "slot");
}

const Motion& Rig::motion(const Node& name) const {
    const auto found = motions.find(name.text());
    if (found == motions.end()) throw name.error("unknown motion '" + name.text() + "'");
    return found->second;
}

int Rig::limbEnd(const Node& name) const {
    const int end = bone(name);
    // A limb is the named bone, its parent and its grandparent, such as a hand on a lower and an
    // upper arm. Testing the parent first keeps the second lookup from using `noBone` as an index.
    if (bones[end].parent == noBone || bones[bones[end].parent].parent == noBone) {
        throw name.error("a reach needs two bones above '" + name.text() + "'");
    }
    return end;
}

Node Rig::readSlotValue(const Node& node) const {
    Node value = asSlotValue(node);
    value.allowOnly(childKeys, {"on", "upright", "before", "behind"});
    // These lookups only check the names. The value keeps them as names, which pose.cpp resolves
    // later.
    if (value["on"]) bone(value["on"]);
    if (value["before"]) slot(value["before"]);
    if (value["behind"]) slot(value["behind"]);
    return value;
}

// Needs the bones, slots and motions to be known already. Which keys the map itself may have is
// left to the caller, as that differs between words and motions.
Setting Rig::readSetting(const Node& node) const {
    Setting setting;
    for (const auto& [name, change] : node["bones"].entries()) {
        change.allowOnly({"at", "rotate", "scale", "bend"});
        setting.bones[bone(name)] = PlaceChange(change);
        if (change["bend"]) setting.bends[bone(name)] = change["bend"].number();
    }
    for (const auto& [name, target] : node["reach"].entries()) {
        setting.reaches[limbEnd(name)] = target ? std::optional(target.point()) : std::nullopt;
    }
    for (const auto& [name, value] : node["slots"].entries()) setting.slots[slot(name)] = readSlotValue(value);
    setting.motions = node["motion"].flattened();
    // Called only to throw on an unknown name.
    for (const Node& name : setting.motions) motion(name);
    return setting;
}

Motion Rig::readMotion(const Node& node) const {
    node.allowOnly({"period", "hold", "pose", "bones", "reach", "slots"});
    node["pose"].allowOnly({"bones", "reach", "slots"});
    Motion motion{.pose = readSetting(node["pose"])};
    if (node["period"]) motion.period = node["period"].number();
    if (motion.period < 1) throw node.error("a period is at least one frame");
    motion.hold = readHold(node["hold"]);
    for (const auto& [name, cycles] : node["bones"].entries()) {
        cycles.allowOnly({"x", "y", "sx", "sy", "scale", "rotate"});
        motion.bones[bone(name)] = readCycles(cycles);
    }
    for (const auto& [name, cycles] : node["reach"].entries()) {
        cycles.allowOnly({"x", "y"});
        motion.reaches[limbEnd(name)] = readCycles(cycles);
    }
    for (const auto& [name, values] : node["slots"].entries()) {
        // An entry is made only when there is a value to add, so no cycle is ever empty. `cycled`
        // in pose.cpp relies on this when it divides by the length.
        for (const Node& value : values.items()) motion.slots[slot(name)].push_back(readSlotValue(value));
    }
    return motion;
}

// Those from words and motions are changes as given, not laid over the rig's slots, and repeated
// ones are kept.
std::vector<Node> Rig::everySlotValue() const {
    std::vector<Node> values;
    const auto addFrom = [&](const Setting& setting) {
        for (const auto& [slot, value] : setting.slots) values.push_back(value);
    };
    for (const Slot& slot : slots) values.push_back(slot.value);
    for (const WordGroup& group : groups) {
        for (const auto& [name, word] : group.words) addFrom(word);
    }
    for (const auto& [name, motion] : motions) {
        addFrom(motion.pose);
        for (const auto& [slot, cycle] : motion.slots) values.insert(values.end(), cycle.begin(), cycle.end());
    }
    return values;
}

}  // namespace wumble::bake
