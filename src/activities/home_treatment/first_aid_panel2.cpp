// The stories of the last four tools.

#include "activities/home_treatment/first_aid.h"

namespace wumble {

// The brush: one touch for each leaf.

void Step4_WumbleCat::sweepBrush() {
    const std::string leaf = spotUnderTool("leaf");
    dragObject.gotoAndStop(leaf.empty() ? "lifted" : "pressed");
    if (leaf.empty()) return;
    playEffects("brush");
    wounds.clipOf(leaf).gotoAndPlay(2);
    spotTreated(leaf);
    tibby.responseTime = 0;
}

/// Several leaves may still be falling when the last is brushed; only the first to land ends the story.
void Step4_WumbleCat::leafDone() {
    if (!wounds.left("leaf").empty() || !isToDo("brush")) return;
    woundHand.removeHint();
    checkToolsArray("brush");
}

// The bandage. It is laid on the paw, and wound round it in the close-up.

void Step4_WumbleCat::touchSorePaw() {
    sorePawTouched = true;
    busy = true;
    poseKitten("shake_cry");
    playEffects("wumble_shake");
    poseTibby("tensed_look_wumble1");
    // An idle line would replace this pose, whose end lets the player go on.
    tibby.rest();
}

void Step4_WumbleCat::tibbySaidPlzDntCry() {
    busy = false;
    poseKitten("sob");
    poseTibby("tensed_look_wumble");
    showHint("drop_bandage");
}

void Step4_WumbleCat::layBandageOnPaw() {
    putDown();
    poseTibby("normal");
    nextAction = "h_Dbandage1";
    openCloseUp("Dbandage");
}

void Step4_WumbleCat::pickRoll() {
    pickUp(child("Dbandage"), tapped);
    showHint("drop_bandage1");
}

void Step4_WumbleCat::wrapPaw() {
    putDown();
    poseTibby("normal");
    pawZoom["zoom1.bandage0"].gotoAndPlay(2);
    pawZoom["zoom1.face"].gotoAndStop("relieved");
    pawZoom["zoom1.pawClose"].hide();
    playEffects("bandageWrap");
}

void Step4_WumbleCat::bandageDone() {
    busy = true;
    wounds.isbandage = true;
    pawZoom.gotoAndPlay("pawPlay2");
}

void Step4_WumbleCat::pawWrapped() {
    poseKitten("normal");
    poseTibby("normal");
    checkToolsArray("bandage");
}

void Step4_WumbleCat::leaveCloseUp() {
    busy = true;
    playEffects("click");
    hideHint();
    pawClosed = true;
    pawZoom.gotoAndPlay("pawPlay2");
}

// The cotton ball. Each move cleans the graze a little; the dirty ball goes into the dustbin.

void Step4_WumbleCat::rubGraze() {
    if (!wumble.isAt("shake")) {
        tibby.rest();
        poseKitten("shake");
        playEffects("wumble_shake");
        woundHand.removeHint();
    }
    ++wounds.wound1Frame;
    wounds.checkWounds();
    woundHand.afterTouch();
    if (!wounds.clipOf("wound1").isAt("wound1End")) return;

    wounds.heal("wound1");
    woundHand.removeHint();
    dragObject.gotoAndStop("dirty");
    poseKitten("sad");
    dustbin.gotoAndPlay(2);
    playEffects("dustbin_appear");
}

// The towel: one touch for each spot of dirt.

void Step4_WumbleCat::wipeDirt(const std::string& spot) {
    wounds.dirtGlows = false;
    spotTreated(spot);
    if (!wounds.left("dirt").empty()) return;
    woundHand.removeHint();
    checkToolsArray("towel");
}

}  // namespace wumble
