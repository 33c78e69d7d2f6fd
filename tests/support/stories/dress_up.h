/*
 * Tries on wigs and bows and ends at the level-up card.
 */
#pragma once

#include "playtest/player.h"

namespace wumble::stories {

inline void dressUpUntilTheArrowShows(Player& child) {
    child.awaitBubble("hintH", "fr_wig");
    child.carry("wigMC.wig1", "wumble");
    child.awaitBubble("hintH", "fr_wig");
}

inline void dressUp(Player& child) {
    dressUpUntilTheArrowShows(child);
    for (const char* wig : {"wigMC.wig3", "wigMC.wig2"}) {
        child.carry(wig, "wumble");
        // No cue is awaited between these wigs, so a fixed wait gives each one time to settle
        // before the next gesture.
        child.wait(38);
    }
    child.tap("btnArrow");
    child.awaitBubble("hintH", "fr_bow1");
    child.carry("bowMC.bow2", "wumble");
    child.awaitBubble("hintH", "fr_bow2");
    child.carry("bowMC.bow6", "katy");
    child.awaitLabel("levelUp", "endL");
}

}  // namespace wumble::stories
