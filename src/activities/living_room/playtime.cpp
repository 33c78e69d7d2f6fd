// Stage 5, beat by beat: a toy for the kitten, the jealous Katy, milk for both, and the bleeding bandage.

#include "activities/living_room/living_room.h"

namespace wumble {

void Step3_WumbleCat::beginPlaytime() {
    currentMom = enter("mom3", "normal_1");
    currentBaby = enter("baby4", "normal");
    hintH.place(bubbleByTable, mirrored);
    wumbleSleeps();
}

// Shared by stages 5 and 10. The sleeping sound is stopped by the beat that wakes her,
// wakeWumble() in one and katyPulledBalloon() in the other.
void Step3_WumbleCat::wumbleSleeps() {
    bringIn("pillow");
    child("pillowRinkle").show();
    currentWumble = enter("wumble1", "sleep_bandage");
    playEffects("wumble_sleep");
}

// The toy.

void Step3_WumbleCat::wakeWumble() {
    currentBaby.gotoAndStop("look_table");
    currentWumble.gotoAndStop("wake_up_scared1");
    playEffects("wumble_afraid");
    stopSound(SOUND_WUMBLE_SLEEP);
    // The toy is not asked for at once. The kitten wakes up and Tibby thinks of a toy before
    // thinkToyDone() requests the bubble.
    nextAction = "h_Dtoy";
}

void Step3_WumbleCat::wumbleWokeUp() {
    currentBaby.gotoAndStop("sad_look_wumble");
    currentWumble.gotoAndStop("sad");
}

void Step3_WumbleCat::thinkToyDone() {
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

void Step3_WumbleCat::giveToyToTibby() {
    currentBaby.gotoAndStop("play_" + toyLabel);
    // The other toys sound from their poses.
    if (toyLabel == "toy02" || toyLabel == "toy04") playEffects(toyLabel + "_");
    currentWumble.gotoAndStop("play_toy");
    disarm("toy3");
    // The toy decides the path. With toy05 the kitten gets caught in the wool and must be freed by
    // a tap, h_wumble1, before Tibby can be seated. The other toys go straight on to h_Dbaby1.
    nextAction = toyLabel == "toy05" ? "h_wumble1" : "h_Dbaby1";
}

void Step3_WumbleCat::snatchWoolBall() {
    currentWumble.gotoAndStop("wool_jump");
}

void Step3_WumbleCat::caughtInWool() {
    playEffects("wumble_sob");
    currentWumble.gotoAndStop("wool_sob");
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

void Step3_WumbleCat::untangleWumble() {
    currentBaby.gotoAndStop("look_table");
    currentWumble.gotoAndStop("wool_disappear");
    stopSound(SOUND_WUMBLE_SOB);
    // From here the story is that of the other toys, and tibbyWantsToSit() requests the bubble for
    // this step.
    nextAction = "h_Dbaby1";
}

void Step3_WumbleCat::playToyDone() {
    // All six are stopped, so this beat need not know which toy was chosen.
    for (const int sound : {SOUND_TOY1_MOUSE, SOUND_TOY2_SNOWMAN, SOUND_TOY3_FISH, SOUND_TOY4_BELL,
                            SOUND_TOY5_WOOLEN_BALL, SOUND_TOY6_DUCK}) {
        stopSound(sound);
    }
    child("toy3").show();
    child("toy4").hide();
    currentWumble.gotoAndStop("laugh_toy");
    currentBaby.gotoAndStop("laugh_toy");
    playEffects("wumble_laugh");
    laughThen(&Step3_WumbleCat::tibbyWantsToSit);
}

void Step3_WumbleCat::tibbyWantsToSit() {
    stopSound(SOUND_WUMBLE_FUNNY);
    currentWumble.gotoAndStop("look_baby");
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

// Katy wants her pillow back.

void Step3_WumbleCat::seatTibby() {
    // The result is not stored, because currentBaby has been baby4 since beginPlaytime().
    enter("baby4", "normal1_sit");
    hintH.place({235, 280}, mirrored);
    // Katy has to come in and think of her pillow before thinkPillowKDone() requests the bubble
    // for this.
    nextAction = "k_katy1";
    currentKaty = enter("katy1", "come_in");
}

void Step3_WumbleCat::thinkPillowKDone() {
    currentKaty.gotoAndStop("normal");
    hintM.place({603, 361}, mirrored);
    hintM.request();
}

void Step3_WumbleCat::letKatyOnTable() {
    currentKaty.gotoAndStop("jump_on_table");
    // The bubble stood at Katy's place for k_katy1. The next step is Mom's own, so it moves before
    // tibbyScoldKaty1() requests it.
    hintM.place({576, 171});
    nextAction = "m_mom5";
}

void Step3_WumbleCat::katyJumpedOnTable() {
    leave(currentKaty);
    currentKaty = enter("katy2", "meow_angrily");
    currentMom.gotoAndStop("look_katy2");
}

void Step3_WumbleCat::wumbleOnTibbyLap() {
    // Tibby's poses show the kitten from now on, so her own clip has to go, or she would be seen
    // twice.
    leave(currentWumble);
    // She has turned round, and the bandage stays on the same side of the picture.
    dressLegs("bandage", "normal");
    currentBaby.gotoAndStop("katy_dnt_scare_wumble");
    currentMom.gotoAndStop("tense_1");
}

void Step3_WumbleCat::tibbyScoldKaty1() {
    currentBaby.gotoAndStop("look_mom1_wumble");
    currentMom.gotoAndStop("normal");
    hintM.request();
}

// Milk for both.

void Step3_WumbleCat::momThinksOfTreat() {
    currentMom.gotoAndStop("think_treat");
    nextAction = "m_mom3";
}

/// Mom has thought of milk.
void Step3_WumbleCat::katy2Jumping() {
    currentBaby.gotoAndStop("look_katy2_wumble");
    currentMom.gotoAndStop("normal");
    hintM.request();
}

void Step3_WumbleCat::sendMomForMilk() {
    currentMom = enter("mom2", "goto_kitchen");
    playEffects("appear");
    currentKaty.gotoAndStop("normal");
    hintM.place({439, 345}, mirrored);
    // Mom is out of the room, so her bubble asks for Katy's toy meanwhile. giveToyToKaty() then
    // puts it by the door for her return.
    ask(hintM, "k_Dtoy1");
}

void Step3_WumbleCat::giveToyToKaty() {
    currentKaty.gotoAndStop("play_toy");
    hintM.place(bubbleByDoor, mirrored);
    // This step waits until Mom is back with the milk, when momCameWithMilk() requests it.
    nextAction = "h_Dpillow1";
}

void Step3_WumbleCat::momBringsMilk() {
    playEffects("appear");
    currentMom["m1"].gotoAndPlay("come_outMilk");
}

void Step3_WumbleCat::momCameWithMilk() {
    currentMom.gotoAndStop("normal_milk");
    currentBaby.gotoAndStop("normal_sit_wumble");
    hintH.request();
}

void Step3_WumbleCat::takePillow() {
    child("pillow").hide();
}

void Step3_WumbleCat::layPillowOnSofa() {
    // The pillow on the sofa is a different clip from the one on the table, which takePillow() hid
    // at the pick.
    bringIn("pillow1");
    currentBaby.gotoAndStop("look_katy2_wumble");
    ask(hintM, "m_DbowlF");
}

void Step3_WumbleCat::takeWumblesBowl() {
    pick1 = true;
    currentMom.gotoAndStop("normal_milk");
    currentMom["mom.bowlF"].hide();
    mom.responseTime = 0;
}

void Step3_WumbleCat::serveWumble() {
    bringIn("bowlF");
    currentMom.gotoAndStop("normal_milk");
    ask(hintM, "m_DbowlK");
}

void Step3_WumbleCat::serveKaty() {
    // Katy leaves her play_toy pose for the milk, so the toy goes back on the set.
    child("toy1").show();
    currentKaty.gotoAndStop("drink_milk");
    currentMom.gotoAndStop("normal");
    ask(hintM, "m_mom4");
}

void Step3_WumbleCat::seatMomByCats() {
    currentMom = enter("mom3", "normal_1");
    currentBaby.gotoAndStop("normal_sit_wumble");
    ask(hintH, "h_Dwumble1");
}

void Step3_WumbleCat::takeWumbleOffLap() {
    currentBaby.gotoAndStop("normal1_sit");
    tibby.responseTime = 0;
}

void Step3_WumbleCat::setWumbleAtBowl() {
    dressLegs("normal", "bandage");
    currentWumble = enter("wumble3", "drink_milk");
    child("bowlF").hide();  // Her pose shows it.
    currentBaby.gotoAndStop("look_cats");
    // Named early: shockDone() requests the bubble for it, after the kitten has cried out in pain.
    nextAction = "h_Dbaby2";
}

// The bandage bleeds.

void Step3_WumbleCat::bandageBleeds() {
    // setWumbleAtBowl() hid this bowl in favour of a pose that shows it. That pose ends here, and
    // without this line the bowl would vanish with it.
    child("bowlF").show();
    playEffects("wumble_shock");
    currentWumble.gotoAndStop("meow_in_pain1");
}

void Step3_WumbleCat::wumbleMeowedInPain() {
    currentBaby.gotoAndStop("shock_sit");
    currentMom.gotoAndStop("shock");
    playEffects("M_shock");
}

void Step3_WumbleCat::shockDone() {
    playEffects("tense");
    currentBaby.gotoAndStop("tense1_sit");
    currentMom.gotoAndStop("tense");
    hintH.request();
}

void Step3_WumbleCat::standTibbyUp() {
    enter("baby4", "tense");
    hintH.place(bubbleByTable, mirrored);
    ask(hintH, "h_DbowlF");
}

void Step3_WumbleCat::moveBowlAway() {
    child("bowlF1").show();
    currentBaby.gotoAndStop("shock1");
    currentMom.gotoAndStop("shock");
    playEffects("M_shock");
    // Neither step table has a row for this code. What is left to tap is the room icon, which
    // onTap() checks with iconActs().
    nextAction = "click_icon";
}

void Step3_WumbleCat::pickedWumble() {
    currentBaby.gotoAndStop("sad_look_mom_wumble");
    currentMom.gotoAndStop("take_wumble_to_pet_hospital");
    currentKaty.gotoAndStop("normal");
    // Katy's drinking pose has just ended, so her bowl has to stand on the set by itself, and the
    // drinking sound stops as well.
    child("bowlK").show();
    stopSound(SOUND_CAT_DRINK);
}

void Step3_WumbleCat::takeHerToHospital() {
    tibbyHolds("tense_wumble5", "sadd");
    currentMom.gotoAndStop("tense");
    // The icon is not set to go_bath on this path, so roomIconArrived() shows the click_icon hint
    // directly.
    hintArrow.gotoAndPlay(2);
}

}  // namespace wumble
