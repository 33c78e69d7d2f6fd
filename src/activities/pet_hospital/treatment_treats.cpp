// The syrup, which the kitten takes only after a treat, and the treats.

#include "activities/pet_hospital/treatment.h"

namespace wumble {
namespace {

// Runs the syrup and the treats as one loop: the first spoon is refused, a treat is offered, and
// the second spoon is taken. The same treat steps serve again as the finale once toolsArray is
// empty. nextAction tells which treat is due, while the frame at which treatOption rests tells
// whether a tap on the plate opens the panel or picks up the treat.
constexpr Point mouth{413, 180};
constexpr int shortLaugh = 20;
constexpr int lastLaugh = 40;

}  // namespace

// The syrup.

void Step7_WumbleCat::giveSyrup() {
    busy = true;
    putDown("hitMouth");
    // The count goes from 0 to 1 on the refused spoon and to 2 on the one she takes.
    if (++syrupCnt == 1) {
        poseKitten("angry_syrup");
        playEffects("wumble_angry");
        child("syrup").show();
    } else {
        // Frees the choice of tools again, since mayPick accepts other tools only while nextAction
        // is empty.
        nextAction.clear();
        poseKitten("syrup");
    }
}

void Step7_WumbleCat::syrupExpDone() {
    offerTreat("h_Dtreat");
}

void Step7_WumbleCat::syrupDone() {
    busy = false;
    // Must come before checkToolsArray: if syrup was the last job, the list is now empty and the
    // last treat is offered.
    removeToolsFromArray("syrup");
    checkToolsArray("syrup");
}

// A treat: the plate comes, a tap on it opens the panel, and the treat chosen there is carried to the mouth.

void Step7_WumbleCat::offerTreat(std::string_view code) {
    poseKitten("normal");
    // "h_Dtreat" comes before the syrup and "h_Dtreat1" at the end; wantsTreat accepts both by
    // their common start.
    ask(hint, code);
    plate.gotoAndPlay(2);
}

void Step7_WumbleCat::plateCame() {
    busy = false;
}

void Step7_WumbleCat::tapPlate() {
    if (treatOption.isAt("treatStop1")) {
        busy = true;
        hideHint();
        game.enterPanel("treatPannel");
        treatOption.gotoAndPlay("treatPlay1");
    } else if (treatOption.isAt("treatStop3")) {
        stopSparkle();
        // Copies the label before nextFrame moves the plate's treat on. A treat that flies back is
        // undone by prevFrame in onReturned.
        dragObj.gotoAndStop(treat.label());
        treat.nextFrame();
        playEffects("click");
        carry(dragObj, treat);
        arm("hitMouth");
        showHint("drop_treat");
    }
}

void Step7_WumbleCat::stopSparkle() {
    pose("starAnim", 1);
    stopSound(SOUND_STAR_APPEAR);
}

void Step7_WumbleCat::chooseTreat() {
    busy = true;
    stopSparkle();
    treatLabel = str;
    hint.clip["hint.thing.hintPlate"].gotoAndStop(treatLabel);
    treat.gotoAndStop(treatLabel);
    treatOption.gotoAndPlay("treatPlay2");
}

void Step7_WumbleCat::closeTreats() {
    treat.gotoAndStop("normal");
    closePanel(treatOption, "treatPlay2");
}

/// The panel has closed.
void Step7_WumbleCat::showSparkle() {
    game.setGameState("game");
    busy = false;
    // The panel was closed without a choice, so the hand points at the plate again and the panel
    // is rewound.
    if (treatLabel == "normal") {
        showHint("pick_treat");
        treatOption.gotoAndStop(1);
    } else {
        playEffects("star_appear");
        child("starAnim").gotoAndPlay(2);
    }
}

void Step7_WumbleCat::feedTreat() {
    busy = true;
    putDown("hitMouth");
    dragObj.moveTo(mouth);
    hint.close();
    treatOption.gotoAndStop("treatStop1");
    // Reads nextAction before it is cleared below, to tell the last treat from the earlier one.
    poseKitten(nextAction == "h_Dtreat1" ? "eatTreat1" : "eatTreat");
    treatLabel = "normal";
    nextAction.clear();
    plate.gotoAndPlay("platePlay2");
}

void Step7_WumbleCat::plateGone() {
    treat.gotoAndStop("treat1");
    plate.gotoAndStop(1);
}

void Step7_WumbleCat::treatDone() {
    stopSound(SOUND_CAT_EAT);
    // After the refused spoon "syrup" is still listed, so that treat leads back to the syrup; an
    // empty list means the finale.
    if (toolsArray.empty()) {
        poseKitten("laugh_treat");
        playEffects("wumble_laugh");
        holdLaugh(lastLaugh, &Step7_WumbleCat::endTreatment);
    } else {
        poseKitten("yum_anim");
        // Limits the tools to the syrup already, though the hand points to it only after the
        // laugh.
        nextAction = "h_Dsyrup";
    }
}

void Step7_WumbleCat::yumAnimDone() {
    poseKitten("laugh_treat_syrup");
    playEffects("wumble_laugh");
    holdLaugh(shortLaugh, &Step7_WumbleCat::askForSyrup);
}

void Step7_WumbleCat::askForSyrup() {
    busy = false;
    poseKitten("sad");
    showHint("pick_syrup");
}

void Step7_WumbleCat::endTreatment() {
    poseKitten("normal");
    showPawScreen();
}

}  // namespace wumble
