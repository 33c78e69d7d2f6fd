// The examination (stage 7), beat by beat.

#include "activities/pet_hospital/examination.h"

namespace wumble {
namespace {

// Plays the examination as a chain of beats, from the kitten in Tibby's arms to the masks before
// the operation. A tap starts a carry or sets the doctor going; a drop on the right target closes
// the step, poses the cast and names the next step in nextAction. Scripts on the posed clips call
// the linking beats, which request the next bubble once a line or movement has ended. Drops are
// matched by what is on the finger and, except for Dbaby, by the step's code, so nextAction must
// keep its value throughout a carry.
enum DustbinFrame : std::uint8_t { lidShut = 1, lidOpen, bandageFalls };

/// The spot on the old bandage has spread.
void bleedThroughBandage(const Clip& rightLeg) {
    rightLeg.gotoAndStop("bandage_blood");
    rightLeg["blood"].gotoAndStop("blood_appeared");
}

}  // namespace

void Step6_WumbleCat::tapInExamination() {
    // No code is tested, because both hintH steps, h_Dwumble and h_Dwumble1, begin with taking the
    // kitten from Tibby.
    if (str == "wumble" && hintH.canAct()) {
        takeWumbleFromTibby();
    } else if (str == "bandage" && hintD.asks("d_Dbandage")) {
        pullBandageOff();
    } else if (str == "hammer" && hintD.asks("d_Dhammer")) {
        pickHammer();
    } else if (str == "wumble1" && hintD.asks("d_wumble")) {
        startCheckUp();
    } else if (str == "wumble1" && hintD.asks("f_wumble")) {
        liftCheckedWumble();
    } else if (str == "doctor" && hintD.asks("d_Ddoc1")) {
        askDoctor();
    } else if ((str == "baby1" || str == "mom1") && hintD.asks("d_babyMom")) {
        pickTibbyAndMom();
    } else if (str.starts_with("mask") && (hintD.asks("n_DmaskD") || hintD.asks("n_DmaskN"))) {
        pickMask();
    }
}

void Step6_WumbleCat::dropInExamination() {
    if (isCarrying(Dwumble) && hintH.asks("h_Dwumble") && isOver("hitWumble1")) {
        putWumbleOnTable();
    } else if (isCarryingProp("bandage") && hintD.asks("d_Dbandage") && isOver("hitDustbin")) {
        throwBandageAway();
    } else if (isCarryingProp("hammer") && hintD.asks("d_Dhammer") && isOver("doctor.hit")) {
        giveHammerToDoctor();
    } else if (isCarrying(Dwumble) && nextAction == "f_wumble" && isOver(currentBaby)) {
        // liftCheckedWumble has already closed hintD, so this drop goes by nextAction, which is
        // still f_wumble.
        letTibbyComfortWumble();
    } else if (isCarrying(Dwumble) && hintH.asks("h_Dwumble1") && isOver("hitWumble1")) {
        // The clip and the target are those of the first branch; only the code h_Dwumble1 tells
        // that the bandage is gone by now.
        putWumbleBackOnTable();
    } else if (isCarrying(Dbaby) && isOver("hitBaby2")) {
        // In this stage only pickTibbyAndMom puts Dbaby on the finger, so no code is needed.
        sendTibbyAndMomOut();
    } else if (isCarryingMask() && hintD.asks("n_DmaskD") && isOver("doctor.hit")) {
        maskDoctor();
    } else if (isCarryingMask() && hintD.asks("n_DmaskN") && isOver(nurse)) {
        maskNurse();
    }
}

// The old bandage.

void Step6_WumbleCat::beginExamination() {
    door.gotoAndStop(doorOpen);
    child("notePad").hide();
    // Set before anyone is posed, because the scripts of the poses with the kitten in Tibby's arms
    // read it and show the bandage only for h_Dwumble.
    nextAction = "h_Dwumble";
    currentBaby = bringIn("baby1");
    currentMom = bringIn("mom1");
    poseCast({.doctor = "look_baby1", .nurse = "write_on_pad", .tibby = "tense_wumble_sleep", .mom = "sad"});
    playEffects("tense");
}

void Step6_WumbleCat::takeWumbleFromTibby() {
    disarm("wumble");
    currentBaby.gotoAndStop("tense");
    tibby.responseTime = 0;
    // The code is read but not changed, since the drop still needs it: h_Dwumble gives the
    // bandaged look, h_Dwumble1 the bare paw.
    const bool isBandaged = nextAction == "h_Dwumble";
    Dwumble.gotoAndStop(isBandaged ? "tensed_bandage_blood" : "tensed_blood");
    if (isBandaged) bleedThroughBandage(Dwumble["rightLeg"]);
    carry(Dwumble);
    arm("hitWumble1");
    showHint("drop_wumble1");
}

void Step6_WumbleCat::putWumbleOnTable() {
    closeStep(hintH, tibby);
    disarm("hitWumble1");
    bringIn("wumble1").gotoAndStop("sad_bandage");
    bleedThroughBandage(wumble1["wumble1.rightLeg"]);
    poseCast({.doctor = "look_baby1", .nurse = "look_baby1", .tibby = "she_is_hurt", .mom = "look_baby1_tense"});
    // Only named here; doctorSaidLetMeSee requests the bubble when Tibby's line is over.
    nextAction = "d_Dbandage";
}

void Step6_WumbleCat::doctorSaidLetMeSee() {
    poseCast({.doctor = "normal", .nurse = "look_doc", .tibby = "look_wumble_sad", .mom = "look_wumble_sad"});
    hintD.request();
}

void Step6_WumbleCat::pullBandageOff() {
    takeOffFrom(wumble1);
    // hintD stays open during the carry, because the drop counts only while it asks for
    // d_Dbandage; throwBandageAway closes it.
    takeProp();
    game.rightLeg = "blood";
    wumble1.gotoAndStop("sad_blood");
    poseCast({.nurse = "look_wumble", .tibby = "look_wumble_sad", .mom = "look_wumble_sad"});
    pose("dustbin", lidOpen);
    arm("hitDustbin");
    showHint("drop_in_dustbin");
}

void Step6_WumbleCat::throwBandageAway() {
    closeStep(hintD, doctorsPatience);
    disarm("hitDustbin");
    doctor.gotoAndStop("normal");
    // This is frame 3, as the enum counts on from lidShut = 1. The script of the falling bandage
    // then calls bandageInDustbin, which shuts the lid and requests the hammer step.
    pose("dustbin", bandageFalls);
    nextAction = "d_Dhammer";
}

void Step6_WumbleCat::bandageInDustbin() {
    pose("dustbin", lidShut);
    poseCast({.doctor = "normal", .nurse = "look_doc"});
    hintD.request();
}

// The broken paw.

void Step6_WumbleCat::pickHammer() {
    pickPropFromItsPlace();
    hideHint();
}

void Step6_WumbleCat::giveHammerToDoctor() {
    closeStep(hintD, doctorsPatience);
    doctor.gotoAndStop("normal_hammer");
    ask(hintD, "d_wumble");
}

void Step6_WumbleCat::startCheckUp() {
    closeStep(hintD, doctorsPatience);
    poseCast({.doctor = "go_near_wumble_hammer",
              .nurse = "look_wumble",
              .tibby = "look_wumble_sad",
              .mom = "look_wumble_sad"});
    // Waits through the whole check-up until doctorCheckedWumble requests it.
    nextAction = "f_wumble";
}

/// The check-up pose shows the table and the kitten itself.
void Step6_WumbleCat::doctorCameNearWumble() {
    for (const char* name : {"table", "pillow", "wumble1"}) child(name).hide();
    doctor.gotoAndStop("check_leg");
}

void Step6_WumbleCat::doctorCheckedWumble() {
    // Undoes the hiding in doctorCameNearWumble, so the two lists have to match.
    for (const char* name : {"table", "pillow", "wumble1"}) child(name).show();
    wumble1.gotoAndStop("sad");
    // The walking pose is entered again because its inner doc clip holds the way back; its script
    // ends in doctorCameBack.
    doctor.gotoAndStop("go_near_wumble_hammer");
    doctor["doc"].gotoAndPlay("go_back");
    // For this step the bubble belongs to the kitten; letTibbyComfortWumble moves it back to the
    // doctor.
    hintD.place(byTable);
    hintD.request();
}

void Step6_WumbleCat::doctorCameBack() {
    doctor.gotoAndStop("look_baby1");
}

void Step6_WumbleCat::liftCheckedWumble() {
    hintD.close();
    liftWumbleOffTable("tensed_blood");
}

void Step6_WumbleCat::letTibbyComfortWumble() {
    closeStep(hintD, doctorsPatience);
    hintD.place(byDoctor);
    poseCast({.doctor = "look_baby1", .nurse = "look_baby1", .tibby = "pamper_wumble_sad", .mom = "look_baby1_tense"});
    // Not requested until tibbyShocked, after the patting and the doctor's news.
    nextAction = "h_Dwumble1";
}

void Step6_WumbleCat::momAskedWatsWrong() {
    // The script of paw_is_broken moves on to paw_is_broken1, and the end of that second line
    // calls doctorSaidHerPawISBroken.
    poseCast({.doctor = "paw_is_broken", .nurse = "look_doc", .tibby = "look_doc_sad_wumble", .mom = "look_doc_sad"});
}

void Step6_WumbleCat::doctorSaidHerPawISBroken() {
    poseCast({.doctor = "look_baby1", .nurse = "look_baby1", .tibby = "shocked_wumble", .mom = "look_baby1_tense"});
    playEffects("shock");
}

void Step6_WumbleCat::tibbyShocked() {
    currentBaby.gotoAndStop("tense_wumble_sleep");
    hintH.request();
}

// Tibby's leaving.

void Step6_WumbleCat::putWumbleBackOnTable() {
    closeStep(hintH, tibby);
    disarm("hitWumble1");
    bringIn("wumble1").gotoAndStop("sad_blood");
    // nod_no passes by script to i_wl_stay_wid_kitty, whose end calls pamperWumble1 to request the
    // next step.
    poseCast({.doctor = "look_baby1", .nurse = "look_baby1", .tibby = "nod_no", .mom = "look_baby1_tense"});
    nextAction = "d_Ddoc1";
}

void Step6_WumbleCat::pamperWumble1() {
    poseCast({.doctor = "normal", .nurse = "look_doc", .tibby = "look_doc_sad", .mom = "look_doc"});
    hintD.request();
}

void Step6_WumbleCat::askDoctor() {
    // Stays set while the doctor replies; actHintD clears it when the bubble for d_babyMom opens.
    busy = true;
    closeStep(hintD, doctorsPatience);
    doctor.gotoAndStop("she_wl_b_fine_plz_wait_outside");
    nextAction = "d_babyMom";
}

void Step6_WumbleCat::doctorSaidPlzWaitOutside() {
    poseCast({.doctor = "normal", .nurse = "look_wumble", .tibby = "look_wumble_sad", .mom = "look_wumble_sad"});
    hintD.request();
}

void Step6_WumbleCat::pickTibbyAndMom() {
    poseCast({.tibby = "blank", .mom = "blank"});
    putAway({"baby1", "mom1"});
    // mom1 has just been put away, and the later beats of this stage pose only the doctor and the
    // nurse.
    currentMom = {};
    carryTibbyAndMom("baby_mom", "hitBaby2", "drop_baby2");
}

void Step6_WumbleCat::sendTibbyAndMomOut() {
    closeStep(hintD, doctorsPatience);
    disarm("hitBaby2");
    // Empty until tibbyMomGoneOutSide brings in baby3, because the pair walks out as the single
    // clip baby2.
    currentBaby = {};
    bringIn("baby2").gotoAndPlay("go_out");
    doctor.gotoAndStop("normal");
    openDoor();
    playEffects("appear");
    nextAction = "n_DmaskD";
}

void Step6_WumbleCat::nurseSaidYes() {
    walkOut.start();
    door.gotoAndStop(doorClosed);
    poseCast({.doctor = "normal", .nurse = "normal_pad"});
    hintD.place(byNurse, mirrored);
    // The mask step does not wait for walkOut, so Tibby's sobbing can begin while a mask is being
    // picked.
    hintD.request();
}

void Step6_WumbleCat::tibbyMomGoneOutSide() {
    putAway({"baby2"});
    currentBaby = bringIn("baby3");
    currentBaby.gotoAndStop("sob");
    playEffects("sob1");
}

// The masks. Either one fits either face.

void Step6_WumbleCat::pickMask() {
    pickPropFromItsPlace();
    if (nextAction == "n_DmaskD") showHint("give_to_doc");
}

void Step6_WumbleCat::maskDoctor() {
    // An n_ code started the nurse's impatience in actHintD, so it is hers that ends here and not
    // the doctor's.
    closeStep(hintD, nursesPatience);
    poseCast({.doctor = "normal_mask", .nurse = "normal_pad"});
    ask(hintD, "n_DmaskN");
}

void Step6_WumbleCat::maskNurse() {
    closeStep(hintD, nursesPatience);
    poseCast({.doctor = "lets_start_operation", .nurse = "look_doc_pad_mask"});
    hintD.place(byDoctor);
    // No bubble is requested here: the doctor speaks first, and the end of his line calls
    // docSaidLetsStartOperation, which shows the paw screen.
    nextAction = "d_zoomWumble";
}

void Step6_WumbleCat::docSaidLetsStartOperation() {
    poseCast({.doctor = "normal_mask", .nurse = "normal_pad_mask"});
    showPawScreen();
}

}  // namespace wumble
