// The broken paw: the scanner finds the break, a puzzle sets the bones, and a bandage goes round it.

#include <utility>

#include "activities/pet_hospital/treatment.h"

namespace wumble {
namespace {

/// With its handle here, the scanner's screen lies over the right paw.
constexpr Point scannerOverPaw{434.45F, 237.3F};

}  // namespace

// The scanner.

void Step7_WumbleCat::startScan() {
    playEffects("scan");
    child("wumbleXray").show();
    abc.moveTo(dragObj.position());
    showHint("move_xRay");
    nextAction = "move_xray";
}

void Step7_WumbleCat::sweepScanner() {
    abc.moveTo(dragObj.position());
    if (!wumble.isAt("look_down")) poseKitten("look_down");
    if (!dragObj["hit"].overlaps(wumble["wumble1.rightPaw"])) return;

    endStep();
    dragObj.moveTo(scannerOverPaw);
    abc.setX(-1000);
    child("redlight").bringToFront();
    pose("redlight", 2);
    playEffects("fracture_found");
    zoomWait.start();
}

// The bone puzzle.

void Step7_WumbleCat::showXRay() {
    busy = true;
    child("wumbleXray").hide();
    pose("redlight", 1);
    dragObj.setX(-500);
    stopSound(SOUND_SCAN);
    game.enterPanel("bonePannel");
    boneTray.gotoAndStop(1);
    xRayZoom.gotoAndPlay(2);
}

/// The puzzle starts afresh, also after it was closed half done.
void Step7_WumbleCat::xRayZooming() {
    boneArray = {"bone1", "bone2", "bone3", "bone4"};
    for (const std::string& bone : boneArray) {
        slotOf(bone).setAlpha(0);
        boneTray["boneTray1"][bone].show();
    }
}

void Step7_WumbleCat::xRayZoomIn() {
    boneTray.gotoAndPlay(2);
}

/// The bones that have been set stay in their slots.
void Step7_WumbleCat::replayBoneTray() {
    busy = true;
    boneTray.gotoAndPlay(2);
}

/// The hand carries one bone at a time from the tray to its slot: the one in hand, else the next still loose.
void Step7_WumbleCat::showWhereBonesGo() const {
    const bool isSetting = xRayZoom.isAt("xrayStop2") && boneTray.isAt("boneTrayStop2") && !busy && !boneArray.empty();
    if (!isSetting) {
        if (hand.label().starts_with("set_")) hideHint();
        return;
    }
    const std::string bone = isCarrying() ? dragObj.label() : boneArray.front();
    if (!hand.isAt("set_" + bone)) showHint("set_" + bone);
}

void Step7_WumbleCat::placeBone() {
    slotOf(dragObj.label()).setAlpha(1);
    std::erase(boneArray, dragObj.label());
    playEffects("drop_bones");
    removeDragObject();
    if (!boneArray.empty()) return;
    busy = true;
    boneTray.gotoAndPlay("boneTrayPlay2");
}

void Step7_WumbleCat::closeXRay() {
    xrayClosed = true;
    closePanel(xRayZoom, "xrayPlay2");
}

void Step7_WumbleCat::xRayZoomOut() {
    game.setGameState("game");
    xRayZoom.gotoAndStop(1);
    child("xRay").show();
    if (std::exchange(xrayClosed, false)) {
        busy = false;
        removeDragObject();
        poseKitten("sad");
        nextAction.clear();
    } else {
        removeToolsFromArray("xRay");
        pose("bandageChk", "blank");
        poseKitten("look_at_paw");
    }
}

/// The kitten has tried her paw, and it still hurts.
void Step7_WumbleCat::xRayDone() {
    toolsArray.emplace_back("bandage");
    checkToolsArray("xRay");
    askForBandage();
}

// The bandage.

void Step7_WumbleCat::askForBandage() {
    busy = false;
    poseKitten("sad");
    nextAction = "h_Dbandage";
    showHint("pick_bandage");
}

/// Laid on the kitten it opens the close-up; laid on the paw there, it wraps.
void Step7_WumbleCat::layBandage() {
    putDown("hitBandage");
    kitten.rest();
    if (pawZoom.isAt("pawStop1")) {
        busy = true;
        nextAction = "h_Dbandage1";
        game.enterPanel("bPannel");
        pawZoom["zoom1.bandage1"].show();  // It may have been taken before an early close.
        pawZoom.gotoAndPlay(2);
    } else {
        bandage01.show();
        bandage01.gotoAndPlay(2);
        playEffects("bandageWrap");
    }
}

void Step7_WumbleCat::pawZoomIn() {
    busy = false;
    showHint("pick_bandage1");
}

void Step7_WumbleCat::bandageDone() {
    busy = true;
    child("bandage").show();
    nextAction.clear();
    pawZoom.gotoAndPlay("pawPlay2");
}

void Step7_WumbleCat::closePaw() {
    pawClosed = true;
    stopSound(SOUND_BANDAGE_WRAP);
    bandage01.gotoAndStop(1);  // A wrap that played on would report a job that was given up.
    closePanel(pawZoom, "pawPlay2");
}

void Step7_WumbleCat::pawZoomOut() {
    game.setGameState("game");
    pawZoom.gotoAndStop(1);
    if (std::exchange(pawClosed, false)) {
        removeDragObject();
        child("bandage").show();
        askForBandage();
    } else {
        isbandage = true;
        busy = false;
        removeToolsFromArray("bandage");
        checkToolsArray("bandage");
    }
}

}  // namespace wumble
