// Stage 10, beat by beat: Katy tugs the balloon and frightens the kitten, and Tibby offers her a bath.

#include "activities/living_room/living_room.h"

namespace wumble {

void Step3_WumbleCat::beginJealousy() {
    currentBaby = enter("baby2", "normal");
    hintH.place(bubbleBySofa, mirrored);
    // katyJumpedOnTable1() reads this pose back to choose how Katy pulls.
    pose("balloon", game.currentGoodies);
    child("balloon").show();
    wumbleSleeps();
}

void Step3_WumbleCat::giveBookToTibby() {
    currentBaby.gotoAndStop("book");
    // Katy's visit comes first, with a step of its own, fr_wantTable. tibbyWannaGoNearTable() asks
    // for this one afterwards.
    nextAction = "h_baby2";
}

// The balloon.

void Step3_WumbleCat::katyComing() {
    currentKaty = enter("katy1", "come_in1");
}

void Step3_WumbleCat::katyWantTable() {
    currentKaty.gotoAndStop("normal");
    hintM.place({606, 356}, mirrored);
    ask(hintM, "fr_wantTable");
}

void Step3_WumbleCat::letKatyAtBalloon() {
    currentKaty.gotoAndStop("jump_on_table1");
}

void Step3_WumbleCat::katyJumpedOnTable1() {
    leave(currentKaty);
    currentKaty = enter("katy2", child("balloon").isAt("goodie1") ? "pull_balloon" : "pull_balloon2");
}

void Step3_WumbleCat::katyPulledBalloon() {
    loopCntH = 0;  // Tibby's reading has counted on.
    currentBaby.gotoAndStop("tense_book");
    playEffects("tense");
    currentWumble.gotoAndStop("wake_up_scared");
    playEffects("wumble_afraid");
    stopSound(SOUND_WUMBLE_SLEEP);
    currentKaty.gotoAndStop("smile");
}

// Tibby comforts the kitten.

void Step3_WumbleCat::tibbyWannaGoNearTable() {
    currentKaty.gotoAndStop("normal");
    ask(hintH, "h_baby2");
}

// Runs when Tibby is picked up from the sofa. Her drag copy has its normal look, so the book that
// she was reading goes back on the set.
void Step3_WumbleCat::putBookBack() {
    child("book").show();
}

void Step3_WumbleCat::setTibbyByTable() {
    // pick() has already taken baby2 off, so the new figure just comes in.
    currentBaby = enter("baby4", "normal");
    hintH.place(bubbleByTable, mirrored);
    ask(hintH, "fr_giveWumble");
}

void Step3_WumbleCat::liftWumble() {
    leave(currentWumble);
    child("pillowRinkle").hide();
    // This goes through the sound keys, where the name stops a sound instead of playing one.
    playEffects("stop_wumble_shivering");
    dressLegs("bandage", "normal");
}

// liftWumble() blanked the kitten's own clip. From here on she is a part of Tibby's clip, and her
// look is set there through tibbyHolds().
void Step3_WumbleCat::giveWumbleToTibby() {
    tibbyHolds("pamper", "tense");
}

void Step3_WumbleCat::bothLaugh() {
    tibbyHolds("laugh_wumble2", "normal");
    laughThen(&Step3_WumbleCat::katyScaresWumble);
}

// Katy is jealous, until she hears of a bath.

void Step3_WumbleCat::katyScaresWumble() {
    tibbyHolds("look_katy_wumble", "normal");
    // Neither step table has a row for this code. The next step to be asked for is fr_clickKaty2,
    // once Katy has jumped for joy.
    nextAction = "fr_clickKaty";
    currentKaty.gotoAndStop("scare_with_paw");
    playEffects("katy_angry_meow");
}

void Step3_WumbleCat::katyScaredWumble() {
    currentBaby.gotoAndStop("no_katy");
    currentKaty.gotoAndStop("normal");
}

void Step3_WumbleCat::thinking() {
    tibbyHolds("think", "normal");
}

void Step3_WumbleCat::katyJump() {
    tibbyHolds("look_katy_wumble", "normal");
    currentKaty.gotoAndStop("jump_happily");
    playEffects("katy_laugh");
}

void Step3_WumbleCat::katyWannaGoBathroom() {
    tibbyHolds("normal_wumble", "normal");
    currentKaty.gotoAndStop("normal");
    ask(hintH, "fr_clickKaty2");
}

void Step3_WumbleCat::sendKatyOut() {
    currentKaty.gotoAndStop("goingOut");
    tibbyHolds("look_katy_wumble", "normal");
}

void Step3_WumbleCat::tibbyLaugh() {
    leave(currentKaty);
    tibbyHolds("laugh_wumble3", "normal");
    laughThen(&Step3_WumbleCat::showBathIcon);
}

void Step3_WumbleCat::showBathIcon() {
    tibbyHolds("normal_wumble", "normal");
    // roomIconArrived() tells the bath icon from the plain one by this label, so it is set before
    // the icon starts to play.
    hintArrow["hintIcon"].gotoAndStop("go_bath");
    hintArrow.gotoAndPlay(2);
}

void Step3_WumbleCat::clickOnBathIcon() {
    glow.start(hintArrow["hintIcon"]);
    // actHintH() answers this code with the click_icon hint. With the hand there and the icon at
    // rest, iconActs() holds and a tap on the icon reaches gameOver().
    ask(hintH, "fr_clickIcon");
}

}  // namespace wumble
