/*
 * Plays the dinner by waiting for a guest's bubble or a numbered frame of the hand, then tapping,
 * carrying or dropping. Each stretch first runs the one before it, so a test calls just the
 * longest it needs, on a fresh stage.
 */
#pragma once

// How a child plays the dinner, from its first moment until the next stage has started.

#include "playtest/player.h"

namespace wumble::stories {

inline void dinnerUntilTheFirstScoopIsPoured(Player& child) {
    child.awaitBubble("bubbleH", "fr_openBowl");
    child.tap("bowl1");
    child.awaitBubble("bubbleH", "fr_corn");
    // The bowl is tapped a second time here, now for the corn, and only then does the hand show
    // where to pour.
    child.tap("bowl1");
    child.awaitHand(3);
    child.dropOn("bowl3");
}

inline void dinnerUntilTheCornIsServed(Player& child) {
    dinnerUntilTheFirstScoopIsPoured(child);
    // Each round scoops from "bowl1" and pours where the hand points. With the scoop already
    // poured into "bowl3", the three rounds make two for "bowl3" and two for "bowl2".
    for (const auto& [pointing, bowl] : {std::pair{3, "bowl3"}, {4, "bowl2"}, {4, "bowl2"}}) {
        child.awaitHand(5);
        child.dropOn("bowl1");
        child.awaitHand(pointing);
        child.dropOn(bowl);
    }
}

inline void dinnerUntilTheHiccupsAreCured(Player& child) {
    dinnerUntilTheCornIsServed(child);
    for (const auto& [code, bowl] : {std::pair{"fr_fish1", "b1"}, {"fr_fish2", "b3"}, {"fr_fish3", "b2"}}) {
        child.awaitBubble("bubbleH", code);
        child.carry("fishPlate", bowl);
    }
    child.awaitBubble("bubbleH", "fr_clickMe");
    child.tap("tibby1");
    child.awaitBubble("bubbleH", "fr_water");
    child.carry("glass1", "jake1.hitJake");
}

inline void dinnerUntilTheSweetsAreServed(Player& child) {
    dinnerUntilTheHiccupsAreCured(child);
    child.awaitBubble("bubbleJ", "fr_donuts");
    child.carry("donuts", "jake1.hitJake");
    child.awaitBubble("bubbleH", "fr_cookies");
    child.carry("cookies", "tibby1");
    child.awaitBubble("bubbleJ", "fr_cookies");
    child.carry("cookies", "jake1.hitJake");
}

inline void dinner(Player& child) {
    dinnerUntilTheSweetsAreServed(child);
    child.awaitBubble("bubbleR", "fr_clickRoxy");
    child.followHand();
    child.takeReward();
}

}  // namespace wumble::stories
