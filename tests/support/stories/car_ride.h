/*
 * Drags the baby across, then waits until the level-up card has arrived.
 */
#pragma once

#include "playtest/player.h"

namespace wumble::stories {

inline void carRide(Player& child) {
    child.awaitBubble("hintH", "h_baby1");
    child.carry("baby1", "hitBaby2");
    child.awaitLabel("levelUp", "endL");
}

}  // namespace wumble::stories
