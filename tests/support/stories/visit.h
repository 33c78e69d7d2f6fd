/*
 * Plays each stage as a row of requests: wait for the bubble with the right code, then carry or
 * tap what it asks for. The longer stages are cut into pieces that end on an open bubble, before
 * the child has answered it, and the next piece or the caller gives the answer. The pieces
 * therefore work only in the order in which visitMilk, visitGuests and visitQuarrel join them.
 * Each of those three ends by waiting for the next stage's number.
 */
#pragma once

// How a child plays the three stages of the visit, each from its first moment until the next stage has started.

#include <stdexcept>
#include <string>

#include "playtest/player.h"

namespace wumble::stories {

// Answers one request to carry something, and checks on the way that the hint hand tells the
// truth.
inline void carryWhenAsked(Player& child, const char* bubble, const char* code, const char* from, const char* to) {
    child.awaitBubble(bubble, code);
    child.pick(from);
    // The check comes after the pick, when the hand should show where the thing goes. On frame 1
    // there is no hand to judge, so the drop goes ahead unchecked.
    if (child.game.clip("hand").frame() != 1 && !child.game.clip(to).contains(child.fingertip())) {
        throw std::runtime_error(std::string("the hint hand points beside ") + to);
    }
    child.dropOn(to);
}

// Listens to the bubble "hint" alone. Requests made in another bubble need carryWhenAsked or a
// wait of their own.
inline void tapWhenTheCatsAsk(Player& child, const char* code, const char* what) {
    child.awaitBubble("hint", code);
    child.tap(what);
}

// Stage 13.

inline void visitUntilTibbyFetchesMilk(Player& child) {
    carryWhenAsked(child, "hintH", "h_Dball", "ball", "baby1");
    child.awaitHand("click_katy");
    child.followHand();
    carryWhenAsked(child, "hintH", "h_Dbaby1", "baby1", "hitBaby2");
    carryWhenAsked(child, "hintH", "fr_ball", "ball", "katy2");
    carryWhenAsked(child, "hintH", "fr_wumble", "wumble1", "baby2");
    carryWhenAsked(child, "hintH", "h_Dwumble1", "wumble", "hitWumble2");
    carryWhenAsked(child, "hintH", "h_Dbaby2", "baby2", "hitBaby3");
}

inline void visitMilk(Player& child) {
    visitUntilTibbyFetchesMilk(child);
    carryWhenAsked(child, "hintH", "h_Dmilk", "hitTray", "hitMilk");
    carryWhenAsked(child, "hintH", "h_Dbaby3", "baby4", "hitBaby2");
    child.awaitBubble("hintH", "h_Dbroom");
    child.pick("broom");
    // The pools are wiped in this fixed order, each until it is no longer shown, so the next rub
    // never starts on a half-wiped one.
    for (const char* pool : {"bowlK.b1.milk2", "bowlK.b1.milk3", "bowlK.b1.milk1"}) {
        child.rub(pool, [&] { return !child.game.isShown(pool); });
    }
    tapWhenTheCatsAsk(child, "f_wumble1", "wumble2");
    child.takeReward();
    carryWhenAsked(child, "hintH", "h_Dphone", "phone", "baby2");
    carryWhenAsked(child, "hintH", "h_Dbaby4", "baby2", "hitBaby3");
    child.awaitStage(15);
}

// Stage 17.

inline void visitUntilJakeHasCome(Player& child) {
    carryWhenAsked(child, "hintH", "h_Djuice", "hitTray", "hitJuice");
    carryWhenAsked(child, "hintH", "h_Dtreat", "hitTray", "hitTreat");
    carryWhenAsked(child, "hintH", "h_Dbaby5", "baby4", "hitBaby5");
    carryWhenAsked(child, "hintH", "fr_book", "book", "baby5");
    // Stops with the request for the sofa open. That is why visitUntilJuiceIsOffered can carry
    // "jake1" at once, without waiting for a bubble again.
    child.awaitBubble("hintJ", "fr_sofa");
}

inline void visitUntilJuiceIsOffered(Player& child) {
    visitUntilJakeHasCome(child);
    child.carry("jake1", "hitJakeForSofa");
    child.awaitBubble("hintH", "h_Djuice1");
}

/// Opens the panel and taps an item or "btnClose".
inline void chooseOnPanel(Player& child, const char* opener, const std::string& item) {
    child.tap(opener);
    child.awaitLabel("foodPannel", "end");
    child.tap("foodPannel.pannel." + item);
    child.waitUntil("the panel to close", [&] { return child.game.status().screen == "game"; });
}

// Needs a juice already chosen on the panel, as its first carry waits for no bubble.
inline void visitFromTheJuice(Player& child) {
    child.carry("juice01", "jake3");
    carryWhenAsked(child, "hintH", "h_Djuice2", "juice02", "baby5");
    carryWhenAsked(child, "hint", "fr_treatBowl", "roxy1", "hitRoxyNearTB");
    child.awaitHand("click_icon");
    child.followHand();
    child.awaitStage(16);
}

inline void visitGuests(Player& child) {
    visitUntilJuiceIsOffered(child);
    chooseOnPanel(child, "hitJuice2", "juice2");
    visitFromTheJuice(child);
}

// Stage 18.

inline void visitUntilFoodIsOffered(Player& child) {
    carryWhenAsked(child, "hintH", "h_Dbaby8", "jake5", "hitDropBoth");
    carryWhenAsked(child, "hintH", "h_BothCats", "katy4", "hitWumble3");
    carryWhenAsked(child, "hint", "fr_treatBowl1", "roxy1", "hitRoxyNearTB");
    carryWhenAsked(child, "hintH", "fr_pickBoth", "hitPickBoth", "hitDropBoth");
    child.awaitBubble("hintH", "h_Dbowl");
}

// Starts with the food already chosen and ends with the bubble "fr_roxy2" open. Its answer,
// carrying "jake2" to "hitRoxy2", is left to visitUntilTheCamera.
inline void visitFromTheFoodUntilRoxyIsMissed(Player& child) {
    child.carry("treat", "hitTreat1");
    carryWhenAsked(child, "hintH", "h_Dpets", "wumble2", "hitWumble3");
    carryWhenAsked(child, "hintH", "fr_roxy", "roxy11", "hitRoxy2");
    carryWhenAsked(child, "hintH", "fr_wantSofa", "hitWantSofa", "hitDropSofa");
    tapWhenTheCatsAsk(child, "fr_wannaEat", "katy3");
    tapWhenTheCatsAsk(child, "fr_clickMe", "wumble3");
    tapWhenTheCatsAsk(child, "fr_clickOnRoxy", "roxy2");
    carryWhenAsked(child, "hintH", "fr_wannaGo", "hitPickBothLast", "hitDropBoth");
    carryWhenAsked(child, "hintJ", "j_Droxy1", "roxy2", "jake2");
    carryWhenAsked(child, "hintH", "fr_pmprWumble", "wumble3", "baby2");
    carryWhenAsked(child, "hintH", "fr_keepWumble", "hitPickPet", "hitWumble3");
    carryWhenAsked(child, "hintH", "fr_pmprKaty", "katy3", "baby2");
    carryWhenAsked(child, "hintH", "fr_keepKaty", "hitPickPet", "hitKaty3");
    tapWhenTheCatsAsk(child, "fr_katy", "wumble3");
    child.awaitBubble("hint", "fr_roxy2");
}

// Follows on from that carry, and leaves the camera bubble open for visitQuarrel to tap.
inline void visitFromRoxysReturnUntilTheCamera(Player& child) {
    tapWhenTheCatsAsk(child, "fr_bothEat", "treat1");
    carryWhenAsked(child, "hint", "fr_ballL", "ball1", "hitToKeepBall");
    child.takeReward();
    child.awaitBubble("hintH", "fr_cam");
}

inline void visitUntilTheCamera(Player& child) {
    visitUntilFoodIsOffered(child);
    chooseOnPanel(child, "hitTreat", "food1");
    visitFromTheFoodUntilRoxyIsMissed(child);
    child.carry("jake2", "hitRoxy2");
    visitFromRoxysReturnUntilTheCamera(child);
}

/// Leaves the stickers "st5", "st2", "blank" and "st5" on the four corners.
inline void visitQuarrel(Player& child) {
    visitUntilTheCamera(child);
    child.tap("camMC");
    child.awaitHand("sticker");
    child.carry("photo.st5", "photo.pic1.hitSt1");
    child.carry("photo.st1", "photo.pic1.hitSt2");
    // The second corner gets "st1" and then "st2", and the later sticker is the one that stays. No
    // sticker goes to a third corner, which is the "blank" one.
    child.carry("photo.st2", "photo.pic1.hitSt2");
    child.carry("photo.st5", "photo.pic1.hitSt4");
    child.tap("photo.btnPlayPhoto");
    child.awaitStage(14);
}

}  // namespace wumble::stories
