/*
 * Plays corn, fish and table in that order, each course starting from what the last one left on
 * the worktop. Most steps are a `fetch`, which awaits Tibby's bubble and then carries one thing to
 * one place, or a `turnTheKnob`, which follows the hand instead. The steps that fit neither are
 * written out, such as opening the fridge before taking something from it.
 */
#pragma once

// How a child plays the kitchen, course by course.

#include "playtest/player.h"

namespace wumble::stories {
namespace cooking {

// The bubble must show `code` before anything is carried, so a step out of turn stops here rather
// than at some later one.
inline void fetch(Player& child, std::string_view code, std::string_view thing, std::string_view place) {
    child.awaitBubble("bubbleH", code);
    child.carry(thing, place);
}

inline void turnTheKnob(Player& child, std::string_view code) {
    child.awaitBubble("bubbleH", code);
    child.followHand();
}

// Tibby may ask for the bowl or the corn basket first, so each round reads the hint and fetches
// what is wanted.
inline void untilTheGrillIsLit(Player& child) {
    fetch(child, "fr_pickMe", "tibby1", "hitPlaceKeepTibby");
    // While the hint is still "fr_pickMe", the test below would take the other branch and wait for
    // the basket, even if the bowl was to come first.
    child.waitUntil("Tibby's first idea", [&] { return child.game.status().next != "fr_pickMe"; });
    for (int fetched = 0; fetched < 2; ++fetched) {
        if (child.game.status().next == "fr_bowl") {
            fetch(child, "fr_bowl", "bowl1", "hitPlaceKeepBowl");
        } else {
            fetch(child, "fr_cornBasket", "cornBasket", "hitPlaceKeepCornBasket");
        }
    }
    turnTheKnob(child, "fr_on");
}

// The hand comes back to frame 7 for each of the five turns, so it is awaited every time.
inline void turnTheCob(Player& child) {
    for (int turn = 0; turn < 5; ++turn) {
        child.awaitHand(7);
        child.followHand();
    }
}

inline void untilTheLemonIsIn(Player& child) {
    untilTheGrillIsLit(child);
    fetch(child, "fr_corn", "cornBasket2", "grill");
    turnTheCob(child);
    turnTheKnob(child, "fr_off");
    fetch(child, "fr_pickCorn", "grill.grill2.corn", "hitPlaceKeepBowl");
    fetch(child, "fr_piller", "piller", "tibby3");
    child.awaitBubble("bubbleH", "fr_lemon");
    // The gesture at the hand comes before the carry, as the lemon is taken from inside the
    // fridge. The salt and the juice are fetched in the same two steps.
    child.followHand();
    child.carry("fridge.lemon", "tibby3");
}

inline void corn(Player& child) {
    untilTheLemonIsIn(child);
    child.awaitBubble("bubbleH", "fr_salt");
    child.followHand();
    child.carry("salt", "hitPlaceKeepBowl");
    fetch(child, "fr_spatuala", "spatuala", "tibby3");
    fetch(child, "fr_spoon", "spoon", "hitPlaceKeepBowl");
    child.awaitCode("fr_scoop");
    // A drop without a pick: the spoon from the step before is still in hand and empties into
    // "bowl4".
    child.dropOn("bowl4");
    fetch(child, "fr_bowl4", "bowl4", "tibby3");
    fetch(child, "fr_led", "led", "hitPlaceKeepBowl");
    fetch(child, "fr_placeBowl", "bowl2", "hitPlaceKeepBowl2");
}

// Goes from the fridge and freezer to the salted fish on its plate. The grill is the place to drop
// things at first, and later the thing that is carried, when the cooked fish is lifted off it.
inline void fish(Player& child) {
    for (const int fridgeThenFreezer : {11, 12}) {
        child.awaitHand(fridgeThenFreezer);
        child.followHand();
    }
    fetch(child, "fr_fPlate", "hitPlacePickFishF", "hitPlaceKeepFish");
    fetch(child, "fr_fish", "fishPlate1.fish.f2", "tibby2");
    turnTheKnob(child, "fr_on2");
    fetch(child, "fr_dropOil", "oil2", "grill");
    fetch(child, "fr_placeFish", "fishPlate1", "grill");
    fetch(child, "fr_spatuala1", "spatuala11", "tibby2");
    fetch(child, "fr_water", "wGlass", "tibby2");
    fetch(child, "fr_spatuala11", "spatuala11", "tibby2");
    turnTheKnob(child, "fr_off2");
    fetch(child, "fr_placeCookedFish", "grill", "hitPlaceKeepFish");
    fetch(child, "fr_salt2", "salt2", "fishPlate1");
    fetch(child, "fr_pepper", "pepper2", "fishPlate1");
}

inline void table(Player& child) {
    fetch(child, "fr_diningTable", "fishPlate1", "hitPlaceKeepFishOnTable");
    fetch(child, "fr_pickTibby", "tibby2", "hitPlaceKeepTibby2");
    fetch(child, "fr_placeCornBowl", "bowl1", "hitPlaceKeepCorn");
    fetch(child, "fr_keepGlass", "hitPlacePickGlass", "hitPlaceKeepGlass");
    fetch(child, "fr_placeTray", "tray1", "hitPlaceKeepTray");
    child.awaitBubble("bubbleH", "fr_juice");
    child.followHand();
    child.carry("fridge.juice", "hitPlacePourJuice");
    child.awaitHand(21);
    // The juice is dropped on the same place twice, with no new pick in between, once the hand
    // shows frame 21.
    child.dropOn("hitPlacePourJuice");
    fetch(child, "fr_tray2", "tray2", "tibby1");
}

}  // namespace cooking

// Waits for stage 17 after the last tap, so a caller may go straight on with the next stage.
inline void kitchen(Player& child) {
    cooking::corn(child);
    cooking::fish(child);
    cooking::table(child);
    child.awaitBubble("bubbleH", "fr_wannaGo");
    child.tap("tibby1");
    child.awaitStage(17);
}

}  // namespace wumble::stories
