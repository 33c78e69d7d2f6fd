/*
 * Plays three stages from fixed lists of cues and gestures, awaiting the hint before each gesture.
 * The street comes in nested lengths, where each longer one first runs the shorter, so one call
 * from the stage's first moment is enough.
 */
#pragma once

// How a child plays these stages, each from its first moment up to its last tap or its level-up card.

#include "playtest/player.h"

namespace wumble::stories {

// Returns right after the last tap, so the caller has to await whatever follows it.
inline void diary(Player& child) {
    for (const char* gesture : {"cover_click", "pencil_click", "page_click", "page_click1"}) {
        child.awaitHand(gesture);
        child.followHand();
    }
}

inline void streetUntilTheFightIsOver(Player& child) {
    child.awaitBubble("hintH", "fr_seaSaw");
    child.carry("hitPickBoth", "hitKeepBoth");
    child.awaitBubble("hintK", "fr_burger");
    child.carry("hitPickBurger", "hitKeepBurger");
    child.awaitBubble("hintK", "fr_wannaGo");
    child.tap("kalvin");
    child.awaitHand("pickFromSeaSaw");
    child.carry("hitPickBoth2", "hitKeepBoth2");
    child.awaitHand("clickCat");
    child.followHand();
}

inline void streetUntilTheKittenIsHeld(Player& child) {
    streetUntilTheFightIsOver(child);
    child.awaitBubble("hintH", "h_baby1");
    child.tap("baby1");
    child.awaitBubble("hintH", "h_Dwumble1");
    child.carry("wumble1", "baby2");
}

inline void street(Player& child) {
    streetUntilTheKittenIsHeld(child);
    child.awaitBubble("hintH", "h_baby2");
    child.tap("baby2");
    child.awaitLabel("levelUp", "endL");
}

inline void scrapbook(Player& child) {
    // The page gesture is listed four times because the hand must be awaited anew for each turn
    // before the pencil's.
    for (const char* gesture : {"page_click", "page_click", "page_click", "page_click", "pencil_click"}) {
        child.awaitHand(gesture);
        child.followHand();
    }
    child.awaitLabel("levelUp", "endL");
}

}  // namespace wumble::stories
