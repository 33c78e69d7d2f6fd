/*
 * Plays the examination and the discharge by awaiting the doctor's, nurse's or child's hint before
 * each gesture. The shorter stretches stop with the next hint already showing, so the function
 * that follows acts at once. The examination ends in the next stage, the discharge at its level-up
 * card.
 */
#pragma once

// How a child plays the two stages of the examination room.

#include "playtest/player.h"

namespace wumble::stories {

// The hammer is only asked for here; the next stretch carries it without another wait.
inline void examinationUntilTheHammerIsWanted(Player& child) {
    child.awaitBubble("hintH", "h_Dwumble");
    child.carry("wumble", "hitWumble1");
    child.awaitBubble("hintD", "d_Dbandage");
    child.carry("bandage", "dustbin");
    child.awaitBubble("hintD", "d_Dhammer");
}

// Stops at the first of two mask hints, so both masks are still to be handed out.
inline void examinationUntilTheMasksAreWanted(Player& child) {
    examinationUntilTheHammerIsWanted(child);
    child.carry("hammer", "doctor");
    child.awaitBubble("hintD", "d_wumble");
    child.tap("wumble1");
    child.awaitBubble("hintD", "f_wumble");
    child.carry("wumble1", "baby1");
    child.awaitBubble("hintH", "h_Dwumble1");
    child.carry("wumble", "pillow");
    child.awaitBubble("hintD", "d_Ddoc1");
    child.tap("doctor");
    child.awaitBubble("hintD", "d_babyMom");
    child.carry("baby1", "hitBaby2");
    child.awaitBubble("hintD", "n_DmaskD");
}

inline void examination(Player& child) {
    examinationUntilTheMasksAreWanted(child);
    child.carry("maskD", "doctor");
    child.awaitBubble("hintD", "n_DmaskN");
    child.carry("maskN", "nurse");
    child.takeReward();
    child.awaitStage(8);
}

// Ends on the tap that sends the nurse off and does not wait for her to be gone; the next hint
// does that.
inline void dischargeUntilTheNurseHasLeft(Player& child) {
    child.awaitBubble("hintD", "d_DnotePad");
    child.carry("notePad", "doctor");
    child.awaitBubble("hintD", "d_Ddoor");
    child.tap("door");
    child.awaitBubble("hintD", "d_babyMom1");
    child.carry("baby2", "hitBaby1");
    child.awaitBubble("hintD", "d_Dpad");
    child.carry("pad", "nurse");
    child.awaitBubble("hintD", "n_nurse1");
    child.tap("nurse");
}

inline void handOverTheSleepingKitten(Player& child) {
    child.awaitBubble("hintD", "d_Dwumble");
    child.carry("wumble1", "baby1");
    child.awaitHand("pick_balloon");
}

// Follows the hand at "pick_balloon" that the handover awaited, so it must come straight after it.
inline void openTheGoodies(Player& child) {
    child.followHand();
    child.awaitLabel("balloonOpt", "balloonStop2");
}

// The default "goodie3" is tapped at "balloonOpt.ballonOpt1.balloonOpt2.goodie3". Whichever goodie
// is chosen, "balloon" is what gets carried.
inline void chooseTheBalloonForMom(Player& child, const std::string& goodie) {
    child.tap("balloonOpt.ballonOpt1.balloonOpt2." + goodie);
    child.awaitBubble("hintD", "n_Dballoon");
    child.carry("balloon", "mom1");
}

inline void discharge(Player& child, const std::string& goodie = "goodie3") {
    dischargeUntilTheNurseHasLeft(child);
    handOverTheSleepingKitten(child);
    openTheGoodies(child);
    chooseTheBalloonForMom(child, goodie);
    child.awaitLabel("levelUp", "endL");
}

}  // namespace wumble::stories
