/*
 * Runs the dressing-up step as a chain in which a drop or a finished animation sets off the next
 * event. registerClips() ties animation frames to story methods, ask() opens a request through the
 * hint bubble, and onTap() and onDrop() accept an item when it fits the current request. Wigs can
 * be swapped until the arrow is tapped, which sends the wig panel off and brings in the bows.
 * canPick is the shared gate: while it is false, neither the panels nor the arrow respond to a
 * tap.
 */
#include "activities/bathroom_dressup/dress_up.h"

#include "game/activity/cues.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {
    plays("laugh_wumble", SOUND_WUMBLE_LAUGH),  plays("laugh_katy", SOUND_KATY_LAUGH),
    plays("angry_katy", SOUND_ANGRY_K),         plays("objAppear", SOUND_OBJ_APPEAR),
    plays("objDisappear", SOUND_OBJ_DISAPPEAR),
};

constexpr int wigLaughTicks = 35;
constexpr int lastLaughTicks = 40;
// Counted from the arrow's arrival, and again from each wig put on after the first.
constexpr int glowDelayTicks = 30;

// The frames of a panel's item.
constexpr int onPanel = 1;
// The slot's item is in the player's hand or on the kitten; a missed drop or a newer wig sets the
// slot back to onPanel.
constexpr int taken = 2;

// The frames of the hint hand.
constexpr int bowToWumble = 2;
constexpr int bowToKaty = 3;
constexpr int wigToWumble = 4;

}  // namespace

using DressUp = Step9_WumbleCat;

DressUp::Step9_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step9_WumbleCat", .soundKeys = soundKeys}) {
    canPick = false;
}

void DressUp::registerClips(Scripts& clips) {
    // Tibby asks for a wig, asks to try another, and comforts the kitten.
    cue::talks(clips["Babyspeakgivewig_1648"], 4, 29).at(31, cue::stopAndCall(&DressUp::tibbyAskedForWig));
    cue::talks(clips["Babyspeaktryanother_1649"], 5, 28).at(30, cue::stopAndCall(&DressUp::appearArrow));
    cue::talks(clips["Babystnddontsad_bowscreem_1650"], 4, 23).at(25, cue::stopAndCall(&DressUp::giveBowToKaty));

    // Katy leaps over the kitten, who watches her, and then stands there fuming.
    clips["stand_jump_burst_bubbleWIG_1532"].at(13, cue::nextPose("angry100"));
    clips["Wumblenoramltubwatch_1487"].at(19, cue::stopAndCall(&DressUp::wumbleGotSad));
    clips["standangrycopy_1533"].at(7, cue::onPass(&DressUp::loopCnt, 2, &DressUp::comfortWumble));

    // The wig panel comes and goes, and the bow panel follows it.
    clips["Mc_objectappearwig_1657"]
        .at(3, cue::sound("objAppear"))
        .at(9, cue::call(&DressUp::wigAppeared))
        .at(11, cue::sound("objDisappear"))
        .at(15, [](DressUp& story) { story.bowMC.gotoAndPlay(2); });
    clips["Mc_objectappear_1654"].at(2, cue::sound("objAppear")).at(11, cue::call(&DressUp::bowAppeared));
    clips["ButtonNext"].at(3, cue::call(&DressUp::arrowCame));
}

void DressUp::begin() {
    currentBaby = child("baby");
}

void DressUp::decideFirstAction() {
    currentBaby.gotoAndStop("giveWig");
}

void DressUp::onTick() {
    if (glowDelay.elapsed(glowDelayTicks)) arrowGlow.start(btnArrow);
}

/// The shelves and the arrow wait, dim, for Tibby's bubble.
void DressUp::afterTick() {
    // Worked out afresh on each tick from canPick and the panel's "end" frame, so code that
    // changes canPick need not touch the clips.
    showActs(wigMC, wigsAct());
    showActs(btnArrow, wigsAct());
    showActs(bowMC, bowsAct());
}

void DressUp::onTap() {
    if (tapped == btnArrow && wigsAct()) {
        leaveWigs();
    } else if (bowsAct() && bowMC.find(str)) {
        takeFromPanel();
        showHint(nextAction == "fr_bow1" ? bowToWumble : bowToKaty);
    } else if (wigsAct() && wigMC.find(str)) {
        takeFromPanel();
        showHint(wigToWumble);
        stopArrowGlow();
    }
}

void DressUp::onDrop() {
    // Wigs are checked against nextAction and not against the bubble, because closeStep() cancels
    // the bubble after each wig and no new ask() follows the second or later ones.
    if (dragObject.labelContains("wig")) {
        if (nextAction == "fr_wig" && isOver("wumble")) putWigOnWumble();
    } else if (hintH.asks("fr_bow1") && isOver("wumble")) {
        putBowOnWumble();
    } else if (hintH.asks("fr_bow2") && isOver(katy)) {
        putBowOnKaty();
    }
}

void DressUp::onReturned() {
    targetObject.gotoAndStop(onPanel);
    hideHint();
}

// This callback is what first lets the player pick wigs. The two bow steps set canPick themselves
// before they ask, so there the shelf can be used ahead of the bubble.
void DressUp::actHintH() {
    tibby.expect();
    canPick = true;
}

void DressUp::ask(std::string_view code) {
    currentBaby.gotoAndStop("normal");
    tibby.rest();
    ask(hintH, code);
}

// str is the name of the tapped panel child and also the frame label of the dragged clip. That
// label is later used as the pose of the worn item, so one name must match in all three places.
void DressUp::takeFromPanel() {
    pose("dragObj", str);
    playEffects("click");
    carry(child("dragObj"), tapped);
    tapped.gotoAndStop(taken);
}

void DressUp::closeStep() {
    Activity::closeStep(hintH, tibby);
    hintH.cancel();
}

/// A new pose starts bare, so she is dressed again each time.
void DressUp::poseWumble(std::string_view label) const {
    pose("wumble", label);
    pose("wumble.wumble2.face", wumbleWig);
    pose("wumble.wumble2.face.bow", wumbleBow);
}

void DressUp::stopArrowGlow() {
    glowDelay.stop();
    arrowGlow.stop();
}

// The wigs.

void DressUp::tibbyAskedForWig() {
    wigMC.gotoAndPlay(2);
    currentBaby.gotoAndStop("normal");
}

void DressUp::wigAppeared() {
    ask("fr_wig");
}

void DressUp::putWigOnWumble() {
    // Must run before wumbleWig is overwritten, since the old label finds the slot to refill. On
    // the first wig the label is still "none", which is no slot to restore, hence the count check.
    if (wigCntr > 0) wigMC[wumbleWig].gotoAndStop(onPanel);
    wumbleWig = dragObject.label();
    closeStep();
    poseWumble("irritated");
    katy.gotoAndStop("laugh_hand");
    playEffects("laugh");
    playEffects("laugh_katy");

    // The first wig locks the panel through the laugh and until the next request opens. Later wigs
    // leave canPick alone, so the player can go on swapping while the others laugh.
    if (++wigCntr == 1) {
        canPick = false;
        currentBaby.gotoAndStop("laugh100");
        holdLaugh(wigLaughTicks, &DressUp::wigLaughEnded);
        return;
    }
    glowDelay.restart();
    if (currentBaby.isAt("laugh1001")) return;  // A wig put on during the laugh does not lengthen it.
    currentBaby.gotoAndStop("laugh1001");
    holdLaugh(wigLaughTicks, &DressUp::wigLaughEnded);
}

void DressUp::wigLaughEnded() {
    katy.gotoAndStop("normal");
    // wigCntr still reads 1 after the first laugh because picking was off throughout it. With a
    // count of 2 or more the baby just returns to normal and does not offer another try.
    currentBaby.gotoAndStop(wigCntr == 1 ? "tryBow" : "normal");
}

void DressUp::appearArrow() {
    btnArrow.gotoAndPlay(2);
    ask("fr_wig");
}

void DressUp::arrowCame() {
    glowDelay.start();
}

void DressUp::leaveWigs() {
    // Cleared first, so a second tap on the arrow or a wig is refused while the panel plays its
    // way out.
    canPick = false;
    hintH.close();
    stopArrowGlow();
    btnArrow.setTaps(false);
    btnArrow.gotoAndPlay(btnArrow.frame() + 1);
    wigMC.gotoAndPlay("ani1");
}

// The bows.

void DressUp::bowAppeared() {
    // The arrow may be tapped during a later wig's laugh. Its pending wigLaughEnded() would
    // otherwise reset poses in the middle of the bow story.
    stopLaugh();
    katy.gotoAndStop("normal");
    canPick = true;
    ask("fr_bow1");
}

void DressUp::putBowOnWumble() {
    wumbleBow = dragObject.label();
    closeStep();
    canPick = false;
    currentBaby.gotoAndStop("look_wumble");
    poseWumble("look_katy");
    katy.gotoAndStop("jumpOverWumble");
    playEffects("angry_katy");
}

void DressUp::wumbleGotSad() {
    poseWumble("tense1");
}

void DressUp::comfortWumble() {
    currentBaby.gotoAndStop("dontSad");
}

void DressUp::giveBowToKaty() {
    poseWumble("normal");
    katy.gotoAndStop("normal");
    canPick = true;
    ask("fr_bow2");
}

void DressUp::putBowOnKaty() {
    // Copied out before closeStep(), as in the other two drops, so nothing below depends on what
    // dragObject shows by then.
    const std::string katyBow = dragObject.label();
    closeStep();
    canPick = false;
    currentBaby.gotoAndStop("endLaugh");
    poseWumble("laugh101");
    katy.gotoAndStop("endLaugh");
    katy["katy2.face"].nextFrame();
    katy["katy2.face.bow"].gotoAndStop(katyBow);
    for (const char* key : {"laugh", "laugh_wumble", "laugh_katy"}) playEffects(key);
    holdLaugh(lastLaughTicks, &DressUp::showLevelUp);
}

}  // namespace wumble
