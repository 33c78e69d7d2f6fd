// The discharge (stage 9), beat by beat.

#include "activities/pet_hospital/examination.h"

namespace wumble {
namespace {

// Plays the discharge as a chain of short scenes: the prescription, the good news, the balloon and
// the goodbye. A tap or a drop is checked against the thing touched or carried and, for many
// steps, against what hintD asks; the handler then closes the step, poses the cast and leaves the
// next request in nextAction. Where a pose has to play out first, a later method calls
// hintD.request(). currentBaby, currentMom and selectedGoodie pass from one scene to the next, so
// the handlers rely on running in story order.
constexpr int firstLaughTicks = 20;
// Twice the first laugh, 40 ticks against 20; it holds the closing scene before endLevel.
constexpr int lastLaughTicks = 40;

}  // namespace

// Turns a tap into a step by the name in str. The balloon has two meanings: while the hand shows
// "pick_balloon" it opens the panel, and once hintD asks "n_Dballoon" it is taken from the nurse.
void Step6_WumbleCat::tapInDischarge() {
    if (str == "notePad") {
        pickPropFromItsPlace();
    } else if (str == "door" && hintD.asks("d_Ddoor")) {
        callTibbyAndMom();
    } else if (str == "baby2" && hintD.asks("d_babyMom1")) {
        pickTibbyAndMomAtDoor();
    } else if (str == "pad" && hintD.asks("d_Dpad")) {
        takePadFromDoctor();
    } else if (str == "nurse" && hintD.asks("n_nurse1")) {
        sendNurseOut();
    } else if (str == "wumble1" && hintD.asks("d_Dwumble")) {
        liftSleepingWumble();
    } else if (str == "balloon" && hand.isAt("pick_balloon")) {
        openGoodies();
    } else if (str == "goodiesClose" && goodiesAreOpen()) {
        // Has to be tested before the choice below, because "goodiesClose" also starts with
        // "goodie" and would otherwise be taken as a chosen goodie.
        closeGoodies();
    } else if (str.starts_with("goodie") && goodiesAreOpen()) {
        chooseGoodie();
    } else if (str == "balloon" && hintD.asks("n_Dballoon")) {
        takeBalloonFromNurse();
    }
}

// A drop counts when the right thing lies over the right target; a drop that fits no branch
// changes nothing here. Tibby and Mom are the one case that does not consult hintD.
void Step6_WumbleCat::dropInDischarge() {
    if (isCarryingProp("notePad") && hintD.asks("d_DnotePad") && isOver("doctor.hit")) {
        giveNotePadToDoctor();
    } else if (isCarrying(Dbaby) && isOver("hitBaby1")) {
        bringTibbyAndMomIn();
    } else if (isCarryingProp("pad") && hintD.asks("d_Dpad") && isOver(nurse)) {
        givePadToNurse();
    } else if (isCarrying(Dwumble) && hintD.asks("d_Dwumble") && isOver(currentBaby)) {
        giveSleepingWumbleToTibby();
    } else if (isCarryingProp("balloon") && hintD.asks("n_Dballoon") && isOver(currentMom)) {
        giveBalloonToMom();
    }
}

// The prescription.

void Step6_WumbleCat::beginDischarge() {
    child("baby3").show();
    pose("baby3", "sob");
    playEffects("sob1");
    poseCast({.doctor = "normal", .nurse = "normal"});
    bringIn("wumble1").gotoAndStop("sleep_bandage");
    playEffects("wumble_sleep");
}

void Step6_WumbleCat::giveNotePadToDoctor() {
    closeStep(hintD, doctorsPatience);
    doctor.gotoAndStop("write_pad");
    playEffects("pencilWrite");
    // Stored while the doctor is still writing; the request waits for writePadDone.
    nextAction = "d_Ddoor";
}

void Step6_WumbleCat::writePadDone() {
    stopSound(SOUND_PENCIL_WRITE);
    poseCast({.doctor = "normal_pad", .nurse = "look_doc_without_pad"});
    hintD.request();
}

void Step6_WumbleCat::callTibbyAndMom() {
    closeStep(hintD, doctorsPatience);
    doctor.gotoAndStop("normal_pad");
    openDoor();
    // The sobbing "baby3" gives way to "baby2", who comes in at the door, so the sob has to end
    // with it.
    child("baby3").hide();
    stopSound(SOUND_SOB1);
    bringIn("baby2").gotoAndPlay("come_in");
    nextAction = "d_babyMom1";
}

void Step6_WumbleCat::tibbyMomCameAtDoor() {
    poseCast({.doctor = "normal_pad", .nurse = "look_doc_without_pad"});
    hintD.request();
}

void Step6_WumbleCat::pickTibbyAndMomAtDoor() {
    putAway({"baby2"});
    carryTibbyAndMom("baby_mom1", "hitBaby1", "drop_baby1");
}

void Step6_WumbleCat::bringTibbyAndMomIn() {
    closeStep(hintD, doctorsPatience);
    disarm("hitBaby1");
    // Both clips must be set before the later drops, which test the sleeping kitten against
    // currentBaby and the balloon against currentMom.
    currentBaby = bringIn("baby1");
    currentMom = bringIn("mom1");
    poseCast({.doctor = "normal_pad", .tibby = "look_doc", .mom = "look_doc"});
    // Asked at once, unlike the steps that leave a code in nextAction for a later request.
    ask(hintD, "d_Dpad");
}

void Step6_WumbleCat::takePadFromDoctor() {
    takeProp();
    doctor.gotoAndStop("normal");
    // Taking the pad does not finish the step; givePadToNurse closes it.
    doctorsPatience.responseTime = 0;
    showHint("give_nurse");
}

void Step6_WumbleCat::givePadToNurse() {
    closeStep(hintD, doctorsPatience);
    poseCast({.doctor = "plz_bring_medicines", .nurse = "look_doc"});
    // The next request is the nurse's, so the bubble moves to her side before docSaidPlzBringMed
    // calls for it. nurseGone moves it back to the doctor.
    hintD.place(byNurse, mirrored);
    nextAction = "n_nurse1";
}

void Step6_WumbleCat::docSaidPlzBringMed() {
    poseCast({.doctor = "normal", .nurse = "normal_pad"});
    hintD.request();
}

void Step6_WumbleCat::sendNurseOut() {
    busy = true;
    closeStep(hintD, nursesPatience);
    nurse.gotoAndStop("go_out");
    playEffects("appear");
    // This request waits through the whole of the good news: stopLaughing is what finally makes
    // it.
    nextAction = "d_Dwumble";
}

void Step6_WumbleCat::nurseGone() {
    hintD.place(byDoctor);
    poseCast({.doctor = "normal", .nurse = "blank"});
    nurse.hide();
    // giveBalloonToMom starts the same wait again, so it can run out at two points of the stage.
    medicineWait.start();
}

// The good news.

void Step6_WumbleCat::tellKittyIsFine() {
    poseCast({.doctor = "kitty_is_fine", .tibby = "look_doc", .mom = "look_doc"});
}

void Step6_WumbleCat::docSaidKittyIsFine() {
    poseCast({.doctor = "look_baby1", .tibby = "i_wl_take_care_of_her", .mom = "look_baby1"});
}

void Step6_WumbleCat::tibbySaidIWlTakeCareOfHer() {
    poseCast({.doctor = "laugh", .tibby = "laugh_doc", .mom = "laugh_look_doc"});
    playEffects("allLaugh");
    // stopLaughing is handed over as the next beat, so the pose and the sound last until the hold
    // is over.
    holdLaugh(firstLaughTicks, &Step6_WumbleCat::stopLaughing);
}

void Step6_WumbleCat::stopLaughing() {
    stopSound(SOUND_ALL_LAUGH);
    poseCast({.doctor = "normal", .tibby = "normal", .mom = "normal"});
    hintD.request();
}

void Step6_WumbleCat::liftSleepingWumble() {
    liftWumbleOffTable("sleep");
}

void Step6_WumbleCat::giveSleepingWumbleToTibby() {
    closeStep(hintD, doctorsPatience);
    poseCast({.doctor = "normal", .nurse = "go_out", .tibby = "normal_wumble_sleep", .mom = "normal"});
    // nurseGone hid her, so she has to be shown again. Her return is played on "n1" after she is
    // posed at "go_out", the pose she left in.
    nurse.show();
    nurse["n1"].gotoAndPlay("come_in");
    playEffects("appear");
    nextAction = "n_Dballoon";
}

// The balloon.

void Step6_WumbleCat::nurseCame() {
    door.gotoAndStop(doorClosed);
    hintD.place(byNurse, mirrored);
    child("medicines").show();
    child("medicines").gotoAndPlay(2);
    offerBalloon();
}

// Reached when the nurse returns and again when the panel closes with "normal" still selected, so
// it sets up everything the tap needs: the armed balloon and the "pick_balloon" hand.
void Step6_WumbleCat::offerBalloon() {
    nurse.gotoAndStop("normal_balloon");
    arm("balloon");
    nextAction = "n_balloon";
    showHint("pick_balloon");
}

void Step6_WumbleCat::openGoodies() {
    busy = true;
    hideHint();
    disarm("balloon");
    game.enterPanel("balloonPannel");
    balloonOpt.gotoAndPlay(2);
}

void Step6_WumbleCat::goodiesOptCame() {
    // Ends the block set by openGoodies, now that the panel has arrived.
    busy = false;
}

void Step6_WumbleCat::chooseGoodie() {
    busy = true;
    // The tapped name doubles as a frame label: a tap on "goodie" plus some ending sends the
    // nurse's goodies clip to the frame of that same name.
    selectedGoodie = str;
    nurse["nurse1.goodies"].gotoAndStop(selectedGoodie);
    balloonOpt.gotoAndPlay("balloonPlay2");
}

void Step6_WumbleCat::closeGoodies() {
    busy = true;
    playEffects("click");
    // Leaves by the same animation as a choice but does not touch selectedGoodie, which is how
    // goodiesOptGone tells the two apart.
    balloonOpt.gotoAndPlay("balloonPlay2");
}

void Step6_WumbleCat::goodiesOptGone() {
    game.setGameState("game");
    busy = false;
    balloonOpt.gotoAndStop("balloonStop1");
    // Nothing was chosen, so the offer starts over and the player cannot go on without a goodie.
    if (selectedGoodie == "normal") {
        offerBalloon();
        return;
    }
    ask(hintD, "n_Dballoon");
    playEffects("star_appear");
    child("starAnim").gotoAndPlay(2);
}

void Step6_WumbleCat::takeBalloonFromNurse() {
    // Ends the sparkle and its sound, both begun in goodiesOptGone.
    pose("starAnim", 1);
    stopSound(SOUND_STAR_APPEAR);
    // From here on, every balloon that is made shows the choice by itself.
    game.currentGoodies = selectedGoodie;
    takeProp();
    nurse.gotoAndStop("normal_pad");
    nursesPatience.responseTime = 0;
    showHint("give_to_mom");
}

void Step6_WumbleCat::giveBalloonToMom() {
    closeStep(hintD, nursesPatience);
    busy = true;
    // The pause button stays disarmed through the goodbye; nothing below arms it again.
    disarm("btnPause");
    poseCast({.nurse = "normal_pad", .mom = "normal_balloon"});
    medicineWait.start();
}

// The goodbye.

void Step6_WumbleCat::presentMedicines() {
    poseCast({.doctor = "these_r_kitty's_medicines",
              .nurse = "look_doc",
              .tibby = "look_doc_wumble_sleep",
              .mom = "look_doc_bolloon"});
}

void Step6_WumbleCat::docSaidKittysMedicines() {
    poseCast(
        {.doctor = "look_baby1", .nurse = "look_baby1", .tibby = "nod_yes_wumble_sleep", .mom = "look_baby_balloon"});
}

void Step6_WumbleCat::tibbySaidGoodbye() {
    poseCast({.doctor = "laugh", .nurse = "laugh", .tibby = "end_laugh", .mom = "laugh_balloon"});
    playEffects("allLaugh");
    // The level ends through this callback, once the longer laugh has been held.
    holdLaugh(lastLaughTicks, &Step6_WumbleCat::endLevel);
}

void Step6_WumbleCat::endLevel() {
    levelPop = true;
    showLevelUp();
    send(UPDATE_DATA1);
}

}  // namespace wumble
