#pragma once

#include <limits>

#include "bake/node.h"
#include "bake/track.h"
#include "platform/display/definitions.h"

namespace wumble::bake {

class Compiler;

/// The last frame of a child that stays to the end of a clip whose length is not known yet.
inline constexpr int toTheEnd = std::numeric_limits<int>::max();

/// Reads frames, given by number or by label, and keeps the highest that was named.
struct FrameReader {
    int frame(const Node& node);
    /// The last frame of a label's stretch; a number stands for itself.
    int endOf(const Node& node);

    std::vector<FrameLabel> labels;
    int highest = 1;
};

/// A child of a clip or the content of a rig's slot, before its stances are worked out.
struct Child {
    Stance stanceOn(int frame) const;
    /// Throws where the stance lies beyond the budget of a unit.
    void checkStance(const Stance& stance) const;

    Placement placement;
    Place start = unmoved;
    PlaceTracks keys;
    Matrix fit;
    Node written;
};

extern const Keys childKeys;

/// Turns the short forms of a child, a name or a clip in place, into a map with `show`.
Node asChild(const Node& node);
/// False for `show: ~` and for a slot that nothing fills.
bool showsSomething(const Node& child);
Child readChild(const Node& node, FrameReader& frames, Compiler& compiler);
Taps readTaps(const Node& node);

}  // namespace wumble::bake
