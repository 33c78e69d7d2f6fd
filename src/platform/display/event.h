#pragma once

#include <functional>
#include <string_view>

#include "platform/display/clip.h"

namespace wumble {

/// The events that the stage sends. Actors send events of their own under any other name.
namespace event {

// Pointer events go to the tap target, or to the stage's root where there is none, and bubble up to the root.
inline constexpr std::string_view down = "pointerDown";
inline constexpr std::string_view up = "pointerUp";
inline constexpr std::string_view move = "pointerMove";
inline constexpr std::string_view over = "pointerOver";
inline constexpr std::string_view out = "pointerOut";
inline constexpr std::string_view click = "click";
/// Follows the up of a long, level drag, on the object where the drag began.
inline constexpr std::string_view swipe = "swipe";

/// Every frame tick, before the clips advance, to each listener in the order in which they were added.
inline constexpr std::string_view tick = "tick";

// On the stage's root.
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate";
inline constexpr std::string_view backKey = "backKey";
/// Another copy of the game has asked for the player's progress, or this copy holds it now (platform/services/claim.h).
inline constexpr std::string_view progressElsewhere = "progressElsewhere";
inline constexpr std::string_view progressHere = "progressHere";

}  // namespace event

struct Event {
    std::string_view type;
    Clip target;
    Point pointer;
    /// Of a swipe: 1 to the right, -1 to the left.
    int offsetX = 0;
};

using Handler = std::function<void(const Event&)>;

}  // namespace wumble
