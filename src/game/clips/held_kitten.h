#pragma once

// Tibby holds the kitten in poses that several activities show (content/cast/shared_poses.yaml). How the kitten looks
// in them is each activity's own rule.

#include <array>
#include <string_view>

#include "platform/display/scripts.h"

namespace wumble {

inline constexpr std::array<std::string_view, 7> heldKittenPoses{
    "Babystndstp5look_doctorWumble_1175", "Babystndstp5look_momWumble_1173", "Babystndstp5shocked_with_wumble_1179",
    "Babystndstp5sobwumble_555",          "Babystndstpnodyes_1170",          "Babystndstpnormalwumble_look_doc_1169",
    "Babystndstpsay_goodbye_1171",
};

namespace cue {

/// Gives the kitten in this pose's arms one of the looks of `HeldKitten`.
template <class Story>
auto heldKitten(std::string_view look) {
    return [look](Story& /*story*/, const Clip& self) { self["wumble"].gotoAndStop(look); };
}

}  // namespace cue
}  // namespace wumble
