/*
 * Plays two trays of four tools, one function per tool, each ending when its check mark is set or
 * the last hurt is treated. Both trays use the slots 1 to 4, so slot 1 is first the tweezer and
 * later the brush, with the same path for the check mark. That is why `awaitTray` must see the new
 * tray's first tool before anything is chosen from it. Most tools go through `choose`, then
 * `nextHurt` for the place, and `throwAway` where something used is left in the hand.
 */
#pragma once

// How a child gives first aid at home (stage 4), tool by tool. She finds the hurts by following the hint hand.

#include <stdexcept>
#include <string>

#include "playtest/player.h"

namespace wumble::stories {
namespace first_aid {

/// The path of a tool's picture on the tray, and of its check mark.
inline std::string tool(int icon, const std::string& name) {
    // `tool(2, "thermometer")` gives "toolsPopup.icon2.mc.thermometer".
    return "toolsPopup.icon" + std::to_string(icon) + ".mc." + name;
}
inline std::string checkMark(int icon) {
    // `checkMark(2)` gives "toolsPopup.icon2.icon2Chk": a sibling of "mc", not a child of it.
    return "toolsPopup.icon" + std::to_string(icon) + ".icon" + std::to_string(icon) + "Chk";
}

// The label of slot 1 tells which tray it is, and the second wait lets the tray arrive before it
// is tapped.
inline void awaitTray(Player& child, const std::string& firstTool) {
    child.awaitLabel("toolsPopup.icon1.mc", firstTool);
    child.awaitLabel("toolsPopup", "toolStop2");
}

/// Waits for the bubble that suggests a tool, and takes the one that she fancies.
inline void choose(Player& child, int icon, const std::string& name) {
    child.awaitLabel("hintH", "canAct");
    // The code is read from the game rather than passed in, so this works whichever tool the
    // bubble suggests.
    child.awaitCode(child.game.status().next);
    child.tap(tool(icon, name));
}

/// Waits until the hand points at a hurt, and gives its fingertip.
inline Point nextHurt(Player& child) {
    child.waitUntil("the hand at a hurt", [&] { return child.game.clip("hand").labelContains("show_"); });
    // Asks for the very frame the hand is on now, so the fingertip belongs to this hurt.
    child.awaitHand(child.game.clip("hand").frame());
    return child.fingertip();
}

/// Rubs each hurt that the hand points at, until the tool is ticked off.
inline void rubWhereShown(Player& child, int icon) {
    const auto isDone = [&] { return child.game.clip(checkMark(icon)).isAt("check"); };
    while (!isDone()) {
        child.game.move(nextHurt(child));
        // Reaching the hurt should send the hand away at once. If it still points, the loop would
        // try the same spot for ever, so the test fails here with a reason.
        if (child.game.clip("hand").frame() != 1) throw std::runtime_error("rubbing under the hand did nothing");
        // Either the next hurt or the tick may come; waiting for the hand alone would hang after
        // the last hurt.
        child.waitUntil("the hand or the check mark", [&] { return isDone() || child.game.clip("hand").frame() != 1; });
    }
}

inline void throwAway(Player& child) {
    child.awaitHand("drop_in_dustbin");
    child.dropOn("hitDustbin");
    // Dropping is not the end: the next step waits until the dustbin is back at its first frame.
    child.waitUntil("the dustbin to go", [&] { return child.game.clip("dustbin").frame() == 1; });
}

inline void tweezer(Player& child) {
    choose(child, 1, "tweezer");
    child.awaitHand("drop_tweezer1");
    // Moving to the fingertip, without a tap, is what brings on the glow awaited below; the
    // tweezer is picked up again after that.
    child.game.move(child.fingertip());
    child.waitUntil("the tweezer to blink", [&] { return child.game.clip(tool(1, "tweezer")).hasGlow(); });
    child.awaitCode("h_Dtweezer");
    child.pick(tool(1, "tweezer"));
    for (int pull = 0; pull < 2; ++pull) {
        child.awaitHand("drop_tweezer");
        child.followHand();
    }
    throwAway(child);
    child.awaitLabel(checkMark(1), "check");
}

/// The kitten refuses the thermometer, and the plate comes.
inline void chooseTreat(Player& child, const std::string& treat) {
    child.awaitLabel("hintH", "canAct");
    child.carry(tool(2, "thermometer"), "hitMouth");
    child.awaitHand("pick_treat");
    child.followHand();
    child.awaitLabel("biscuitOption", "biscuitStop2");
    child.tap("biscuitOption.biscuitOpt1." + treat);
    child.awaitLabel("biscuitOption", "biscuitStop3");
}

// The treat decides how often cream is added: the loop goes on while the game still asks with
// "h_Dtreat2", and is skipped if it never does.
inline void thermometerUntilTheTreatIsEaten(Player& child, const std::string& treat) {
    chooseTreat(child, treat);
    child.carry("plate.plate1.biscuit", "hitMouth");
    while (child.game.status().next == "h_Dtreat2") {
        child.awaitHand("pick_cream");
        child.followHand();
        child.awaitHand("drop_treat");
        child.followHand();
    }
    child.awaitLabel("wumble", "sad");
}

// Carries the thermometer to the mouth a second time, now that the treat is eaten, and this time
// the tool is ticked off.
inline void thermometer(Player& child, const std::string& treat = "biscuit01") {
    thermometerUntilTheTreatIsEaten(child, treat);
    child.awaitBubble("hintH", "h_Dthermometer");
    child.carry(tool(2, "thermometer"), "hitMouth");
    child.awaitLabel(checkMark(2), "check");
}

inline void cream(Player& child) {
    choose(child, 3, "cream");
    rubWhereShown(child, 3);
}

inline void chooseBandAid(Player& child, const std::string& design) {
    choose(child, 4, "bandAid");
    child.awaitLabel("bandAidOption", "bandAidStop2");
    child.tap("bandAidOption.bandAidOpt1." + design);
    // Sticking starts from the tray, so the panel must have given the screen back to the game
    // first.
    child.waitUntil("the panel to close", [&] { return child.game.status().screen == "game"; });
}

// Takes a fresh band-aid for each hurt, and looks for the hurt only once it is in hand.
inline void stickBandAid(Player& child) {
    child.pick(tool(4, "bandAid"));
    child.tap(nextHurt(child));
}

/// Peels the glowing band-aid that the hand taps on, one after another.
inline void peelBandAids(Player& child) {
    const std::string places[] = {"leftArm.bandAid1", "body.bandAid2", "leftLeg.bandAid3"};
    for (const std::string& place : places) {
        const std::string path = "wumble.wumble1." + place;
        child.waitUntil(place + " to glow", [&] { return child.game.clip(path).hasGlow(); });
        // For "leftArm.bandAid1" the dot is at index 7, so the part from 8 on makes
        // "peel_bandAid1".
        child.awaitHand("peel_" + place.substr(place.find('.') + 1));
        child.pick(path);
        throwAway(child);
    }
    child.awaitLabel(checkMark(4), "check");
}

inline void bandAids(Player& child, const std::string& design = "bandAid02") {
    chooseBandAid(child, design);
    // Three band-aids are stuck because `peelBandAids` then waits for three, one in each of its
    // places.
    for (int scratch = 0; scratch < 3; ++scratch) stickBandAid(child);
    peelBandAids(child);
}

inline void brush(Player& child) {
    choose(child, 1, "brush");
    rubWhereShown(child, 1);
}

inline void wrapInCloseUp(Player& child) {
    child.awaitHand("pick_bandage1");
    child.carry("pawZoom.zoom1.bandage1", "hitBandage1");
    child.awaitLabel(checkMark(2), "check");
}

// Carries the bandage straight from the tray without `choose`, then finishes the wrapping in the
// close-up of the paw.
inline void bandage(Player& child) {
    child.awaitLabel("hintH", "canAct");
    child.carry(tool(2, "bandage"), "hitBandage");
    wrapInCloseUp(child);
}

// Needs the cotton ball already in hand. It rubs until the graze is no longer shown, and the tick
// comes only after the ball is thrown away.
inline void cleanGraze(Player& child) {
    const std::string graze = "wumble.wumble1.rightLeg.wound1";
    child.rub(graze, [&] { return !child.game.isShown(graze); });
    throwAway(child);
    child.awaitLabel(checkMark(3), "check");
}

inline void cottonBall(Player& child) {
    choose(child, 3, "cottonBall");
    child.awaitHand("show_wound1");
    cleanGraze(child);
}

// The first spot is rubbed at a known path; from then on the hand leads to the others until the
// tick.
inline void towel(Player& child) {
    choose(child, 4, "towel");
    child.awaitCode(child.game.status().next);
    const std::string firstSpot = "wumble.wumble1.leftFoot.dirt2";
    child.rub(firstSpot, [&] { return !child.game.isShown(firstSpot); });
    rubWhereShown(child, 4);
}

// Ends once the second tray is in place, so the tools of slots 1 to 4 can be used anew.
inline void firstPanel(Player& child) {
    awaitTray(child, "tweezer");
    tweezer(child);
    thermometer(child);
    cream(child);
    bandAids(child);
    awaitTray(child, "brush");
}

}  // namespace first_aid

inline void firstAid(Player& child) {
    first_aid::firstPanel(child);
    first_aid::brush(child);
    first_aid::bandage(child);
    first_aid::cottonBall(child);
    first_aid::towel(child);
    child.takeReward();
    child.awaitStage(5);
}

}  // namespace wumble::stories
