/*
 * Walks the treatment room as a chain of small jobs that drive the game only through Player. Most
 * jobs take a tool, act where the hint hand points and then wait for something visible, such as a
 * tick, a hand label or the dustbin going, before they return. That last wait matters, because the
 * next job starts from the state it leaves. treatmentRoom runs the jobs in their one working
 * order.
 */
#pragma once

// How a child plays the hospital's treatment room: each job, and the whole stage up to its last tap.

#include <string>

#include "playtest/player.h"

namespace wumble::stories {
namespace vet {

/// Takes a tool from its shelf. A dawdler waits until a bubble suggests one.
inline void takeTool(Player& child, std::string_view tool) {
    child.awaitCode("");
    child.pick(tool);
}

// The tick's clip is named after the tool: "powder" waits for "powderChk" to reach "check".
inline void awaitTick(Player& child, const std::string& tool) {
    child.awaitLabel(tool + "Chk", "check");
}

/// Rubs wherever the hand points, until `done` holds.
inline void rubWhereShown(Player& child, const std::function<bool()>& done) {
    child.waitUntil("the rubbing to end", [&] {
        if (done()) return true;
        if (child.game.clip("hand").labelContains("show_")) {
            // The spot is read before the wait, so the finger trails the hand along its path
            // instead of jumping ahead of it.
            const Point spot = child.fingertip();
            child.wait(2);
            child.game.move(spot);
        }
        return false;
    });
}

inline void sprinkleThrice(Player& child) {
    for (int sprinkle = 0; sprinkle < 3; ++sprinkle) {
        child.waitUntil("the hand", [&] { return child.game.clip("hand").labelContains("drop_powder"); });
        child.wait(3);
        child.followHand();
    }
    awaitTick(child, "powder");
}

inline void powder(Player& child) {
    takeTool(child, "powder");
    sprinkleThrice(child);
    child.wait(13);
}

inline void binTheCotton(Player& child) {
    child.awaitHand("drop_in_dustbin");
    child.dropOn("hitDustbin");
    // secondCotton ends its rubbing once the dustbin is past frame 1. If this one were still
    // there, that rub would end before it began.
    child.waitUntil("the dustbin to leave", [&] { return child.game.clip("dustbin").frame() == 1; });
}

inline void firstCotton(Player& child) {
    takeTool(child, "cottonBall");
    child.awaitHand("show_wound2");
    // The dustbin leaving frame 1 is the sign that the wound has been rubbed enough.
    child.rub("wumble.wumble1.leftPaw", [&] { return child.game.clip("dustbin").frame() > 1; });
    binTheCotton(child);
}

inline void secondCotton(Player& child) {
    takeTool(child, "cottonBall1");
    rubWhereShown(child, [&] { return child.game.clip("dustbin").frame() > 1; });
    binTheCotton(child);
}

inline void spray(Player& child) {
    takeTool(child, "spray");
    rubWhereShown(child, [&] { return child.game.clip("sprayChk").isAt("check"); });
}

inline void openPuzzle(Player& child) {
    takeTool(child, "xRay");
    child.awaitHand("move_xRay");
    Point scanner = child.game.centreOf("xRay");
    child.waitUntil("the break to be found", [&] {
        // Each try moves the scanner on from the last spot, so ten tries shift it by -100 in x and
        // +30 in y. The sweep ends when the game takes the scanner out of the child's hand.
        scanner = {scanner.x - 10, scanner.y + 3};
        child.game.move(scanner);
        return child.game.status().carrying.empty();
    });
    child.awaitLabel("xRayZoom", "xrayStop2");
    child.awaitLabel("xRayZoom.bone.boneTray", "boneTrayStop2");
}

inline void setBone(Player& child, const std::string& bone) {
    child.carry("xRayZoom.bone.boneTray.boneTray1." + bone, "xRayZoom.bone." + bone + "_0");
}

inline void xRay(Player& child) {
    openPuzzle(child);
    // Bone by bone, as the hand carries them.
    for (int bone = 0; bone < 4; ++bone) {
        child.waitUntil("the hand at a bone", [&] { return child.game.clip("hand").label().starts_with("set_"); });
        child.awaitHand(child.game.clip("hand").label());
        // The hand's label names the bone after its four-character "set_", so the game chooses the
        // order and not this loop.
        setBone(child, child.game.clip("hand").label().substr(4));
    }
    // The bandage job picks up its bandage without a wait of its own, so the hand must already ask
    // for it here.
    child.awaitHand("pick_bandage");
}

inline void openPaw(Player& child) {
    child.carry("bandage", "hitBandage");
    child.awaitHand("pick_bandage1");
}

inline void bandage(Player& child) {
    openPaw(child);
    child.carry("pawZoom.zoom1.bandage1", "hitBandage");
    awaitTick(child, "bandage");
}

inline void openTreats(Player& child, std::string_view code) {
    child.awaitBubble("hint", code);
    child.tap("plate.plate1.treat");
    child.awaitLabel("treatOption", "treatStop2");
}

inline void treat(Player& child, std::string_view code, const std::string& choice) {
    openTreats(child, code);
    child.tap("treatOption.treatOpt1.treatOpt2." + choice);
    child.awaitLabel("treatOption", "treatStop3");
    child.wait(4);
    child.carry("plate.plate1.treat", "hitMouth");
}

// This first offer does not finish the job: syrup goes on to give a treat and then carries the
// syrup to the mouth again.
inline void offerSyrup(Player& child) {
    takeTool(child, "syrup");
    child.dropOn("hitMouth");
}

inline void syrup(Player& child) {
    offerSyrup(child);
    treat(child, "h_Dtreat", "treat5");
    child.awaitHand("pick_syrup");
    child.carry("syrup", "hitMouth");
    awaitTick(child, "syrup");
}

inline void lastTreat(Player& child) {
    treat(child, "h_Dtreat1", "treat2");
    child.takeReward();
}

}  // namespace vet

inline void treatmentRoom(Player& child) {
    using namespace vet;
    // The braced list compiles only while every job has the same signature.
    for (const auto job : {powder, xRay, bandage, firstCotton, secondCotton, spray, syrup, lastTreat}) job(child);
}

}  // namespace wumble::stories
