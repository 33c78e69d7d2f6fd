/*
 * Walks a `Player` through the bath as a fixed script: await a cue from the game, make the gesture
 * it asks for, go on. The stretches nest or chain, and each takes up the game where the one before
 * left it, often with the tool still in hand or the hint hand still showing. They are therefore
 * not free to be reordered or called alone on a fresh stage. Where a gesture has no set length, a
 * small lambda asks the game anew whether to stop: for empty hands, a changed hint, or a spot that
 * is gone.
 */
#pragma once

// How a child plays the bath, in stretches, from the knock at the door to the reward card's Next button.

#include <algorithm>
#include <functional>

#include "playtest/player.h"

namespace wumble::stories {

// The same clip is tapped, rubbed and dropped on throughout the bath, so a change to this path
// touches nearly every stretch.
inline constexpr std::string_view kittenInTub = "bathtub.wumble1";

/// Rubs each spot that the hand points at, until `done`. The hand's frame is "show_" and the spot's path within
/// `holder`, with "_" for its dots.
inline void rubWhereShown(Player& child, const std::string& holder, const std::function<bool()>& done) {
    // `done` is asked before the hand is looked at, so the call returns at once, without a
    // gesture, if it already holds.
    while (!done()) {
        child.waitUntil("the hand at a spot", [&] { return child.game.clip("hand").label().starts_with("show_"); });
        child.awaitHand(child.game.clip("hand").label());
        // Dropping the five characters of "show_" leaves the path: "show_a_b" gives "a_b" and then
        // "a.b". A clip whose own name had an underscore could not be reached this way.
        std::string spot = child.game.clip("hand").label().substr(5);
        std::ranges::replace(spot, '_', '.');
        // The spot is fixed before the rubbing starts, so the stop condition below stays with it
        // even if the hand's label changes meanwhile.
        const Clip shown = child.game.clip(holder + '.' + spot);
        // `done` also ends the rub, because a game that has moved on need not have hidden this
        // spot.
        child.rub(holder + '.' + spot, [&] { return !shown.isVisible() || done(); });
        // Leaves the game a moment to move the hand on before its label is read for the next spot.
        child.wait(2);
    }
}

// Ends with the hand at the treat but not yet followed; the next stretch makes that gesture.
inline void bathUntilThePlateComes(Player& child) {
    child.awaitHand("onDoor");
    child.followHand();
    child.awaitBubble("hintH", "h_Dbandage");
    child.carry("bandage", "hitDustbin");
    child.awaitBubble("hintH", "h_Dwumble1");
    child.carry("wumble", "hitTub");
    child.awaitBubble("hintH", "fr_clickMe");
    child.tap(kittenInTub);
    child.awaitBubble("hintH", "fr_scrubber");
    child.pick("scrubber");
    // The rub lasts until the game takes the scrubber out of the child's hand.
    child.rub(kittenInTub, [&] { return child.game.status().carrying.empty(); });
    child.awaitHand("pick_treat");
}

// Leaves the scrubber picked up and the close-up arrived at "tubStop2", which is where the
// scrubbing starts.
inline void bathUntilThePawsShow(Player& child) {
    bathUntilThePlateComes(child);
    child.followHand();
    child.awaitLabel("bZoom", "biscuitStop2");
    child.tap("bZoom.biscuitOpt1.b3");
    child.awaitHand("pick_treat");
    child.carry("plate.hitPlate", "hitMouth");
    child.awaitBubble("hintH", "k_Dball");
    child.carry("ball", "katy");
    child.awaitBubble("hintH", "h_Dscrubber");
    child.pick("scrubber");
    child.awaitLabel("wumbleZoom", "tubStop2");
}

// Cleans the close-up in two rounds, both judged by the same `clean`.
inline void bathScrubbing(Player& child) {
    // The children are listed afresh at each call, so dust that shows up later counts too. With no
    // visible "dust…" child at all, this is true.
    const auto clean = [&] {
        return std::ranges::none_of(child.game.clip("wumbleZoom.f1").children(), [](const Clip& spot) {
            return spot.name().starts_with("dust") && spot.isVisible();
        });
    };
    rubWhereShown(child, "wumbleZoom.f1", clean);
    // Without this wait `clean` could still be true from the first round, and the second would end
    // before it began.
    child.awaitLabel("wumbleZoom.f1", "scrubber1");
    rubWhereShown(child, "wumbleZoom.f1", clean);
}

inline void bathSoaping(Player& child) {
    child.awaitHand("click_fr_shower1");
    child.followHand();
    child.awaitBubble("hintH", "fr_shampoo");
    child.pick("liquidSoap");
    for (const char* spot : {"hitSoap2", "hitSoap1", "hitSoap3"}) {
        // A drop empties the hand, so the next one must wait until the soap is being carried
        // again.
        child.waitUntil("the soap", [&] { return !child.game.status().carrying.empty(); });
        child.dropOn(spot);
    }
    child.awaitBubble("hintH", "h_move_hand");
}

// Soaps first, then rubs foam spot by spot. `bathSoaping` ends by awaiting "h_move_hand", and
// `foamed` relies on that: before that hint is up, it would be true and the loop would be skipped.
inline void bathWashing(Player& child) {
    bathSoaping(child);
    const auto foamed = [&] { return child.game.status().next != "h_move_hand"; };
    while (!foamed()) {
        child.waitUntil("the hand at the foam", [&] { return child.game.clip("hand").label().starts_with("show_"); });
        child.awaitHand(child.game.clip("hand").label());
        // "show_x1" would give "bathtub.x1", whose child "b1" reaches "appeared" when the spot is
        // finished.
        const std::string foam = "bathtub." + child.game.clip("hand").label().substr(5);
        child.rub(foam, [&] { return child.game.clip(foam + ".b1").isAt("appeared") || foamed(); });
    }
    child.awaitHand("click_fr_shower2");
    child.followHand();
    child.awaitHand("click_tap");
    child.followHand();
}

// Uses the towel twice and then the dryer. The first towelling and the dryer end when the hands
// are empty, the second towelling when the hint is no longer "h_Dtowel1".
inline void bathDrying(Player& child) {
    const auto handsEmpty = [&] { return child.game.status().carrying.empty(); };
    child.awaitHand("towel");
    child.followHand();
    child.rub("bathtub.wumble1.wumble2.face", handsEmpty);
    child.awaitHand("pickTowel");
    child.carry("katy", "hitKeepTowel");
    child.awaitHand("towel2");
    child.followHand();
    rubWhereShown(child, "bathtub.wumble1.wumble2", [&] { return child.game.status().next != "h_Dtowel1"; });
    child.awaitBubble("hintH", "fr_dryer");
    child.pick("hairDryer");
    child.rub(kittenInTub, handsEmpty);
}

// Stops right after the hair brush is dropped on the kitten, without waiting for what comes of it.
inline void bathUntilTheBrushSticks(Player& child) {
    bathUntilThePawsShow(child);
    bathScrubbing(child);
    bathWashing(child);
    bathDrying(child);
    child.awaitBubble("hintH", "fr_comb1");
    child.carry("hairBrush", kittenInTub);
}

inline void bathBrushingAndPowder(Player& child) {
    for (const char* gesture : {"click_wumble", "click_comb1", "click_comb2"}) {
        child.awaitHand(gesture);
        child.followHand();
    }
    child.awaitBubble("hintH", "h_DhairBrush1");
    child.pick("hairBrush");
    child.rub("hitComb", [&] { return child.game.status().carrying.empty(); });
    child.awaitBubble("hintH", "fr_powder");
    child.carry("powder", kittenInTub);
    // The carry above is the first puff, so the count runs on from 2 and makes three in all.
    for (int puff = 2; puff <= 3; ++puff) {
        child.awaitHand("powder");
        child.followHand();
    }
}

inline void bathNails(Player& child) {
    child.awaitBubble("hintH", "fr_nailCutter1");
    child.carry("nailCutter", kittenInTub);
    child.awaitBubble("hintH", "h_Dtoy");
    child.carry("toy", kittenInTub);
    child.awaitBubble("hintH", "h_DnailCutter");
    child.pick("nailCutter");
    child.awaitLabel("wumbleZoom", "tubStop2");
    for (const std::string nail : {"nail2", "nail4", "nail1", "nail3", "nail01", "nail02", "nail03", "nail04"}) {
        const std::string area = "wumbleZoom.f1." + nail;
        // `find` comes first because a nail may not be there yet; `clip` is not asked for it. The
        // cutter must also be back in hand before each drop.
        child.waitUntil(nail, [&] { return child.game.find(area) && !child.game.status().carrying.empty(); });
        child.dropOn(area);
    }
}

// The whole bath. Tests that need a moment in the middle call the shorter stretches instead of
// this.
inline void bath(Player& child) {
    bathUntilTheBrushSticks(child);
    bathBrushingAndPowder(child);
    bathNails(child);
    child.awaitBubble("hintH", "click_gift");
    child.tap("giftBox");
    child.takeReward();
}

}  // namespace wumble::stories
