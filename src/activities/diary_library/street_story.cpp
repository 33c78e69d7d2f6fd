// The street's story, beat by beat.

#include "activities/diary_library/street.h"

namespace wumble {

// The seesaw.

void Step2_WumbleCat::tibbyAskForSeaSaw() {
    stopSound(SOUND_WALK);
    currentBaby.gotoAndStop("normal");
    currentMia.gotoAndStop("normal");
    nextAction = "fr_seaSaw";
    tibby.expect();
    hintH.place({416, 213}, mirrored);
    hintH.request();
}

// Starts the first drag of the girls: their two separate clips give way to the single clip Dboth,
// which seatGirls() puts down.
void Step2_WumbleCat::pickGirls() {
    disarm("hitPickBoth");
    hintH.close();
    // close() takes away an open bubble, cancel() a requested one that has not opened yet; a quick
    // player can get here before it does.
    hintH.cancel();
    tibby.rest();
    dismiss({"baby11", "mia11"});
    carry(child("Dboth"));
    arm("hitKeepBoth");
    showHint("seaSaw");
}

void Step2_WumbleCat::seatGirls() {
    putDown("hitKeepBoth");
    child("miaBook").show();
    // nextFrame() counts from the frame the seesaw stands on, so a second call would move it on
    // once more.
    child("seaSaw").nextFrame();
    playEffects("seeSaw");
    // Kalvin's poses in the methods below go through currentKalvin, so it has to be set before he
    // walks in.
    currentKalvin = child("kalvin");
    currentKalvin.show();
    currentKalvin.gotoAndStop("comeIn");
    playEffects("walk");
}

// Kalvin's burger.

void Step2_WumbleCat::kalvinCame() {
    stopSound(SOUND_WALK);
    currentKalvin.gotoAndStop("lookAtWumble");
    wumble1.gotoAndStop("lookAtKalvin");
}

void Step2_WumbleCat::giveBurgerToWumble() {
    currentKalvin.gotoAndStop("normal_burger");
    nextAction = "fr_burger";
    kalvin.expect();
    hintK.request();
}

// The burger passes from Kalvin's pose to the dragged clip Dburger, so he returns to his pose
// without it. His bubble is left for feedWumble() to close.
void Step2_WumbleCat::pickBurger() {
    disarm("hitPickBurger");
    currentKalvin.gotoAndStop("normal");
    kalvin.expect();
    carry(child("Dburger"));
    arm("hitKeepBurger");
    showHint("burger");
}

void Step2_WumbleCat::feedWumble() {
    putDown("hitKeepBurger");
    hintK.close();
    kalvin.rest();
    currentKalvin.gotoAndStop("normal");
    // burger1 stands for the dropped burger until startEating() hides it and the kitten's eating
    // pose takes over.
    child("burger1").show();
    wumble1.gotoAndStop("happy");
    loopCntF = 0;
}

void Step2_WumbleCat::startEating() {
    wumble1.gotoAndStop("eat_bread");
    child("burger1").hide();
    currentKalvin.gotoAndStop("normal");
    nextAction = "fr_wannaGo";
    kalvin.expect();
    hintK.request();
}

void Step2_WumbleCat::sendKalvinOff() {
    disarm("kalvin");
    hintK.close();
    hintK.cancel();
    updateScoreBar();
    kalvin.rest();
    currentKalvin.gotoAndStop("goOut");
    playEffects("walk");
}

// The street cats.

void Step2_WumbleCat::catEntry() {
    stopSound(SOUND_WALK);
    bringIn("blackCat1").gotoAndStop("come_in");
    bringIn("brownCat1").gotoAndStop("come_in");
}

void Step2_WumbleCat::tibbyPlayingDone() {
    nextAction = "fr_pickMe";
    showHint("pickFromSeaSaw");
    arm("hitPickBoth2");
}

// Undoes seatGirls(): the seesaw goes blank and the book is hidden, as Dboth shows the girls
// again. This second drag has its own spots, hitPickBoth2 and hitKeepBoth2.
void Step2_WumbleCat::pickGirlsOffSeesaw() {
    pose("seaSaw", "blank");
    stopSound(SOUND_SEE_SAW);
    disarm("hitPickBoth2");
    child("miaBook").hide();
    carry(child("Dboth"));
    arm("hitKeepBoth2");
    showHint("dropBoth2");
}

void Step2_WumbleCat::setGirlsByWumble() {
    putDown("hitKeepBoth2");
    // The scenes that follow pose the girls through currentBaby and currentMia, so both must point
    // at the new clips first.
    currentBaby = child("baby1");
    currentBaby.show();
    currentBaby.gotoAndStop("talk_to_mia2");
    currentMia = child("mia1");
    currentMia.show();
    currentMia.gotoAndStop("listen_tibby2");
    loopCntH = 0;
}

void Step2_WumbleCat::clickCat() {
    nextAction = "br_burger";
    hintK.place({159, 334});
    hintK.request();
}

void Step2_WumbleCat::tapBurger() {
    jumpOverWumble();
    updateScoreBar();
    hideHint();
    hintK.close();
}

/// From here until they run off, the kitten's poses show the two cats as well.
void Step2_WumbleCat::jumpOverWumble() {
    dismiss({"blackCat1", "brownCat1"});
    wumble1.gotoAndStop("startFight");
}

void Step2_WumbleCat::startFight() {
    child("burger1").hide();
    wumble1.gotoAndStop("fight");
    loopCntF = 0;
}

void Step2_WumbleCat::bothShocked() {
    loopCntH = 0;
    currentBaby.gotoAndStop("shock");
    currentMia.gotoAndStop("shock");
    playEffects("shock");
}

void Step2_WumbleCat::tibbyShocked() {
    currentBaby.gotoAndStop("tense");
    currentMia.gotoAndStop("look_baby_sad");
    wumble1.gotoAndStop("stopFight");
}

// The reverse of jumpOverWumble(): the cats leave the kitten's pose and run off as clips of their
// own, the black one with the bread. Each has its own method to dismiss it, so the two exits need
// not end together.
void Step2_WumbleCat::catFightDone1() {
    stopSound(SOUND_CAT_FIGHT);
    child("blackCat2").show();
    pose("blackCat2", "go_out_bread");
    child("brownCat2").show();
    pose("brownCat2", "go_out");
}

void Step2_WumbleCat::catFightDone() {
    wumble1.gotoAndStop("scared");
    playEffects("cat_shake");
    nextAction = "h_baby1";
    hintH.place({303, 238}, mirrored);
    hintH.request();
    arm("baby1");
}

void Step2_WumbleCat::blackCatGone() {
    dismiss({"blackCat2"});
}

void Step2_WumbleCat::brownCatGone() {
    dismiss({"brownCat2"});
}

// The kitten in Tibby's arms.

void Step2_WumbleCat::kneelDown() {
    closeTibbysStep();
    dismiss({"baby1"});
    // baby1 is gone, so currentBaby has to move to baby2 before the next pose; Tibby's poses up to
    // the goodbye play on that clip.
    currentBaby = bringIn("baby2");
    currentBaby.gotoAndStop("tense");
    playEffects("tense");
    currentMia.gotoAndStop("look_baby_sad");
    ask(hintH, "h_Dwumble1");
}

void Step2_WumbleCat::pickWumble() {
    dismiss({"wumble1"});
    stopSound(SOUND_CAT_SHAKE);
    carry(child("Dwumble"));
}

void Step2_WumbleCat::giveWumbleToTibby() {
    closeTibbysStep();
    removeDragObject();
    currentBaby.gotoAndStop("poor_kitty");
    // Only noted here: tibbySaidPoorKitty() requests the bubble for it, once she has spoken.
    nextAction = "h_baby2";
}

void Step2_WumbleCat::tibbySaidPoorKitty() {
    currentBaby.gotoAndStop("normal_wumble_sit");
    currentMia.gotoAndStop("normal");
    hintH.request();
}

void Step2_WumbleCat::patWumble() {
    closeTibbysStep();
    currentBaby.gotoAndStop("pat_wumble");
    nextAction = "m_mia1";
}

// The goodbye goes in turns, one girl speaking while the other listens: Mia here, Tibby in
// miaSaidBye(). Then tibbySaidBye() puts both at rest and brings the level-up.
void Step2_WumbleCat::tibbyStoodUp() {
    loopCntH = 0;
    currentMia.gotoAndStop("ok_bye");
    currentBaby.gotoAndStop("look_mia");
}

void Step2_WumbleCat::miaSaidBye() {
    currentBaby.gotoAndStop("say_goodbye");
    currentMia.gotoAndStop("look_baby1");
}

void Step2_WumbleCat::tibbySaidBye() {
    currentBaby.gotoAndStop("normal_wumble");
    currentMia.gotoAndStop("normal");
    showLevelUp();
}

}  // namespace wumble
