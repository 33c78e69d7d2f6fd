// What the examination room's two stages share: set-up, timers and hints.

#include "activities/pet_hospital/examination.h"

namespace wumble {
namespace {

// Sets the room up for one of its two stages and sends ticks, taps and drops to the beats of that
// stage. A beat poses the cast and leaves the next step's code in nextAction, and often a clip
// script then calls the beat that requests the bubble. When a bubble opens, actHintH or actHintD
// frees the input and arms or points at what is wanted. Taps and drops are matched against that
// code, so nextAction has to be set before a bubble is requested.
constexpr SoundKey soundKeys[] = {
    plays("appear", SOUND_APPEAR),
    plays("door_open", SOUND_DOOR_OPEN),
    plays("allLaugh", SOUND_ALL_LAUGH),
    plays("sob1", SOUND_SOB1),
    plays("drop_in_dustbin", SOUND_DROP_IN_DUSTBIN),
    plays("pencilWrite", SOUND_PENCIL_WRITE),
    plays("bone_checker", SOUND_BONE_CHECKER),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("H_thanx_doc", SOUND_THANX_FOR_TREATING_KITTY),
    plays("shock", SOUND_SHOCK),
    plays("her_paw_is_broken", SOUND_HER_PAW_IS_BROKEN),
    plays("D_need_to_operate_paw", SOUND_D_NEED_TO_OPERATE_PAW),
    plays("she_will_be_fine_wait_outside", SOUND_SHE_WILL_BE_FINE_PLZ_WAIT_OUTSIDE),
    plays("D_lets_start_operation", SOUND_LETS_START_OPERATION),
    plays("D_plz_bring_medicines", SOUND_D_PLZ_BRING_MEDICINES),
    plays("kitty_is_fine", SOUND_KITTY_IS_FINE),
    plays("just_give_medicines_on_time", SOUND_GIVE_MEDICINES_ON_TIME),
    plays("kittys_medicines", SOUND_KITTY_MEDICINES),
    plays("wumble_pain_meow", SOUND_WUMBLE_PAIN_MEOW),
    plays("wumble_sleep", SOUND_WUMBLE_SLEEP),
    stops("stop_wumble_sleep", SOUND_WUMBLE_SLEEP),
};

/// What comes with a code when `hintD` opens. For the other codes the bubble alone tells.
struct Pointer {
    std::string_view code;
    std::string_view gesture;
    // Left empty by rows with two values, such as d_Dhammer, for which actHintD shows the gesture
    // but arms nothing.
    std::string_view zone;
};

constexpr Pointer pointers[] = {
    {"d_Dbandage", "pick_bandage", "bandage"},
    {"d_Dhammer", "pick_hammer"},
    {"f_wumble", "pick_wumble"},
    {"d_babyMom", "pick_baby1"},
    {"d_Dpad", "pick_pad", "pad"},
    {"n_Dballoon", "select_balloon", "balloon"},
};

constexpr int walkOutTicks = 10;
constexpr int medicineTicks = 3;

}  // namespace

Step6_WumbleCat::Step6_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step6_WumbleCat", .soundKeys = soundKeys}) {
    putAway({"baby1", "baby2", "baby3", "mom1", "wumble1", "medicines"});
    // These zones start switched off until a step needs them: actHintH arms wumble, for example,
    // and pullBandageOff arms hitDustbin.
    disarm({"bandage", "hitDustbin", "hitBaby1", "hitBaby2", "balloon", "wumble", "hitWumble1", "pad"});
    keepAsideOff(child("trolley"));
    keepAsideOff(child("table"));
    keepFaceClear(currentMom);
}

void Step6_WumbleCat::begin() {
    if (isDischarge) {
        beginDischarge();
    } else {
        beginExamination();
    }
}

void Step6_WumbleCat::decideFirstAction() {
    if (isDischarge) {
        ask(hintD, "d_DnotePad");
    } else {
        // beginExamination has already put h_Dwumble in nextAction, so the bubble only has to be
        // requested.
        hintH.request();
    }
}

void Step6_WumbleCat::onTick() {
    // One countdown serves two pauses, and nextAction tells which has ended: d_Dwumble leads to
    // the good news, n_Dballoon to the medicines.
    if (medicineWait.elapsed(medicineTicks)) {
        if (nextAction == "d_Dwumble") tellKittyIsFine();
        if (nextAction == "n_Dballoon") presentMedicines();
    }
    // nurseSaidYes starts this wait as the door shuts; its end swaps baby2 for the sobbing baby3.
    if (walkOut.elapsed(walkOutTicks)) tibbyMomGoneOutSide();
}

void Step6_WumbleCat::afterTick() {
    // The game learns of the choice only when the balloon is taken; until then each new pose of the nurse must be told.
    nurse.find("nurse1.goodies").gotoAndStop(selectedGoodie);
    markWhatIsWanted();
}

/// For the steps that have no hint hand.
void Step6_WumbleCat::markWhatIsWanted() const {
    const bool isAsking = (hintH.canAct() || hintD.canAct()) && !isCarrying();
    const Clip twinkles = child("twinkles");
    // The labels of twinkles are step codes, so a code without a label of its own falls back to
    // none.
    twinkles.gotoAndStop(isAsking && twinkles.hasLabel(nextAction) ? nextAction : "none");
    // The prefix covers both n_DmaskD and n_DmaskN, and both masks beckon in either step because
    // either may be picked.
    const bool wantsMask = isAsking && nextAction.starts_with("n_Dmask");
    for (const char* mask : {"maskD", "maskN"}) pose(mask, wantsMask ? "beckon" : "still");
}

void Step6_WumbleCat::onDrop() {
    if (isDischarge) {
        dropInDischarge();
    } else {
        dropInExamination();
    }
}

void Step6_WumbleCat::onMiss() {
    // pickMask shows its gesture for this step alone, and that gesture no longer fits once the
    // mask has missed the doctor.
    if (nextAction == "n_DmaskD") hideHint();
    Activity::onMiss();
}

void Step6_WumbleCat::onReturned() {
    Activity::onReturned();
    // pickHammer hid this gesture, so it comes back with the hammer while the step is still open.
    if (hintD.asks("d_Dhammer")) showHint("pick_hammer");
}

void Step6_WumbleCat::onTap() {
    if (isDischarge) {
        tapInDischarge();
    } else {
        tapInExamination();
    }
}

void Step6_WumbleCat::onBackPressed_Step() {
    if (goodiesAreOpen()) closeGoodies();
}

void Step6_WumbleCat::actHintH() {
    busy = false;
    tibby.expect();
    // takeWumbleFromTibby disarms this zone, so it is armed anew whenever hintH opens: first for
    // h_Dwumble, later for h_Dwumble1.
    arm("wumble");
}

void Step6_WumbleCat::actHintD() {
    busy = false;
    // The prefix of the code tells who is kept waiting: d_Dhammer starts the doctor's impatience,
    // n_DmaskD the nurse's, and f_wumble neither.
    if (nextAction.starts_with("d_")) doctorsPatience.expect();
    if (nextAction.starts_with("n_")) nursesPatience.expect();
    if (nextAction == "n_Dballoon") hintD.clip["hint.thing.goodies"].gotoAndStop(selectedGoodie);
    if (const Pointer* pointer = stepAskedFor(pointers)) {
        showHint(pointer->gesture);
        if (!pointer->zone.empty()) arm(pointer->zone);
    }
}

void Step6_WumbleCat::poseCast(const Poses& poses) const {
    if (!poses.doctor.empty()) doctor.gotoAndStop(poses.doctor);
    if (!poses.nurse.empty()) nurse.gotoAndStop(poses.nurse);
    if (!poses.tibby.empty()) currentBaby.gotoAndStop(poses.tibby);
    if (!poses.mom.empty()) currentMom.gotoAndStop(poses.mom);
}

/// Picks up the tapped prop, which goes back to its place after a miss.
void Step6_WumbleCat::pickPropFromItsPlace() {
    dragObj.gotoAndStop(str);
    pickUp(dragObj, tapped);
}

/// Takes what the tapped zone covers from whoever has it. After a miss it stays on the finger.
void Step6_WumbleCat::takeProp() {
    // The zone's name doubles as the label of dragObj, so a tap on bandage is later recognised at
    // the drop by isCarryingProp("bandage").
    disarm(str);
    dragObj.gotoAndStop(str);
    playEffects("click");
    carry(dragObj);
}

void Step6_WumbleCat::liftWumbleOffTable(std::string_view look) {
    playEffects("stop_wumble_sleep");
    // Dwumble on the finger replaces the kitten on the table; without this she would be seen
    // twice.
    wumble1.hide();
    Dwumble.gotoAndStop(look);
    carry(Dwumble);
    showHint("give_to_baby1");
}

void Step6_WumbleCat::carryTibbyAndMom(std::string_view look, std::string_view area, std::string_view gesture) {
    Dbaby.gotoAndStop(look);
    carry(Dbaby);
    arm(area);
    showHint(gesture);
}

void Step6_WumbleCat::openDoor() {
    door.gotoAndStop(doorOpen);
    playEffects("door_open");
}

}  // namespace wumble
