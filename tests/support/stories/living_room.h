/*
 * Plays three stages, each cut into stretches at moments a test may want to look at. Some
 * stretches run the ones before them, while those of the playtime are put together by `playtime`
 * itself. A stretch often ends by awaiting a hint and leaves the gesture to its successor, which
 * then begins without a wait. Called out of order, such a successor would act on a hint that is
 * not up.
 */
#pragma once

// How a child plays the living room's three stages, each from its first moment until the next stage has started.

#include <string>
#include <string_view>

#include "playtest/player.h"

namespace wumble::stories {

// Returns with the hint for the pillow showing and the pillow still with Mom.
inline void homecomingUntilMomHasThePillow(Player& child) {
    child.awaitBubble("hintH", "h_baby1");
    child.carry("baby1", "hitBaby2");
    child.awaitBubble("hintM", "m_DfirstAid");
    child.carry("firstAid", "mom1");
    child.awaitBubble("hintM", "m_kitty");
    child.tap("hitKitty");
    child.awaitBubble("hintM", "m_mom1");
    child.carry("mom1", "hitMom2");
    child.awaitBubble("hintM", "m_Dpillow");
}

inline void homecoming(Player& child) {
    homecomingUntilMomHasThePillow(child);
    // The pillow is taken from inside "mom2", the clip Mom has after her move, and not from the
    // room.
    child.carry("mom2.mom.pillow1", "hitPillow");
    child.awaitBubble("hintM", "m_mom2");
    child.carry("mom2", "hitMom1");
    child.awaitBubble("hintH", "h_Dpillow");
    child.tap("pillow");
    child.awaitBubble("hintH", "h_Dwumble");
    child.tap("wumble1");
    child.awaitStage(4);
}

// Opens the panel but picks nothing, so the caller may choose the toy.
inline void playtimeUntilTheToyPanelIsOpen(Player& child) {
    child.awaitBubble("hintH", "h_wumble");
    child.tap("wumble1");
    child.awaitHand("pick_toy");
    child.followHand();
    child.awaitLabel("toyOption", "toyStop2");
}

// Expects the toy panel to be open. Whatever toy is tapped, "toy05" for one, the thing carried
// afterwards is the clip "toy3".
inline void giveToyToTibby(Player& child, std::string_view toy) {
    // The view is copied into a string because `+` does not join a literal and a `string_view`.
    child.tap("toyOption.toyOpt1." + std::string(toy));
    child.awaitLabel("toyOption", "toyStop3");
    child.awaitBubble("hintH", "h_Dtoy");
    child.carry("toy3", "baby4");
}

inline void untangleTheKitten(Player& child) {
    child.awaitBubble("hintH", "h_wumble1");
    child.tap("wumble1");
}

// Settles Katy and Mom in a fixed chain of hints and ends at "m_DbowlF", the cue on which the milk
// is served.
inline void calmKatyUntilMomOffersTheMilk(Player& child) {
    child.awaitBubble("hintH", "h_Dbaby1");
    child.carry("baby4", "hitBaby4_sit");
    child.awaitHand("click_table");
    child.followHand();
    child.awaitBubble("hintM", "m_mom5");
    child.tap("mom3");
    child.awaitBubble("hintM", "m_mom3");
    child.carry("mom3", "hitMom2");
    child.awaitBubble("hintM", "k_Dtoy1");
    child.carry("toy1", "katy2");
    child.awaitBubble("hintH", "h_Dpillow1");
    child.carry("pillow", "hitPillow2");
    child.awaitBubble("hintM", "m_DbowlF");
}

// Starts with a carry and no wait, relying on "m_DbowlF" being up already. The same "hitBowl" is
// carried twice, to a different place each time.
inline void serveMilkUntilTheIconComes(Player& child) {
    child.carry("hitBowl", "hitBowlF");
    child.awaitBubble("hintM", "m_DbowlK");
    child.carry("hitBowl", "hitBowlK");
    child.awaitBubble("hintM", "m_mom4");
    child.carry("mom2", "hitMom3");
    child.awaitBubble("hintH", "h_Dwumble1");
    child.carry("hitWumble", "hitPillow");
    child.awaitBubble("hintH", "h_Dbaby2");
    child.carry("baby4", "hitBaby4");
    child.awaitBubble("hintH", "h_DbowlF");
    child.carry("bowlF", "hitBowlF1");
    child.awaitHand("click_icon");
}

// The last followed hand is the one at "click_icon", awaited at the end of serving the milk; it
// leads to stage 6.
inline void playtime(Player& child) {
    playtimeUntilTheToyPanelIsOpen(child);
    giveToyToTibby(child, "toy05");
    untangleTheKitten(child);
    calmKatyUntilMomOffersTheMilk(child);
    serveMilkUntilTheIconComes(child);
    child.followHand();
    child.awaitStage(6);
}

// Ends on the tap that sets Katy off, without waiting for her to land.
inline void jealousyUntilKatyLeaps(Player& child) {
    child.awaitHand("petName_book");
    child.carry("book", "baby2");
    child.awaitHand("katyWantTable");
    child.followHand();
}

// Ends with the hand at the icon, not yet followed, so a test can look at the room before it
// changes.
inline void jealousyUntilTheIconComes(Player& child) {
    jealousyUntilKatyLeaps(child);
    child.awaitBubble("hintH", "h_baby2");
    child.carry("baby2", "hitBaby4");
    child.awaitBubble("hintH", "fr_giveWumble");
    child.carry("wumble1", "baby4");
    child.awaitBubble("hintH", "fr_clickKaty2");
    child.tap("katy2");
    child.awaitHand("click_icon");
}

inline void jealousy(Player& child) {
    jealousyUntilTheIconComes(child);
    child.followHand();
    child.awaitStage(11);
}

}  // namespace wumble::stories
