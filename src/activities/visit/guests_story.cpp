// Stage 17, beat by beat: Jake and Roxy arrive, the children drink juice, and Roxy is after the treat.

#include "activities/visit/visit.h"

namespace wumble {

using Visit = Step10_WumbleCat;

// Each row ties a step's code to its hint, its areas and its handlers. The handlers chain the
// rows: serveJuice asks for h_Dtreat, serveTreat for h_Dbaby5 and so on, so a code changed here
// must change there too. The table is static, which keeps the returned span valid.
std::span<const Visit::StoryStep> Visit::guestSteps() {
    // clang-format off
    static constexpr StoryStep table[] = {
        {"h_Djuice",     &Visit::hintH, {"hitTray"}, &Visit::serveJuice,     &Visit::pickJuice,      "hitJuice",       "drop_juice"},
        {"h_Dtreat",     &Visit::hintH, {"hitTray"}, &Visit::serveTreat,     &Visit::pickTreat,      "hitTreat",       "drop_treat"},
        {"h_Dbaby5",     &Visit::hintH, {"baby4"},   &Visit::seatTibby,      &Visit::pickTibby,      "hitBaby5",       "drop_baby5"},
        {"fr_book",      &Visit::hintH, {"book"},    &Visit::readBook,       &Visit::pickLooseThing, "baby5"},
        {"fr_sofa",      &Visit::hintJ, {"jake1"},   &Visit::seatJake,       &Visit::pickJake,       "hitJakeForSofa", "drop_jake22"},
        {"h_Djuice1",    &Visit::hintH, {"juice01"}, &Visit::giveJakeJuice,  &Visit::pickGlass,      "jake3",          "drop_juiceJ"},
        {"h_Djuice2",    &Visit::hintH, {"juice02"}, &Visit::giveTibbyJuice, &Visit::pickGlass,      "baby5",          "drop_juiceH"},
        {"fr_treatBowl", &Visit::hint,  {"roxy1"},   &Visit::setRoxyByTreat, &Visit::pickRoxy,       "hitRoxyNearTB",  "dropRoxyNearTB"},
    };
    // clang-format on
    return table;
}

void Visit::beginGuests() {
    // The first step is only named, not asked for, so no hint is requested here while Tibby is
    // still walking in.
    steps = guestSteps();
    game.CURRENT_TRAY = "juice";
    currentBaby = enter("baby4", "come_in_tray");
    currentWumble = enter("wumble2", "resting");
    currentKaty = enter("katy2", "resting");
    nextAction = "h_Djuice";
}

// The tray.

void Visit::pickJuice() {
    game.CURRENT_TRAY = "treat";
    currentBaby.gotoAndStop("normal_tray");
    currentBaby["baby.tray"].gotoAndStop("treat");
    takeFromTibby("juice");
}

void Visit::serveJuice() {
    // The glasses' label is state as well as looks: choose replaces it with the flavour, pickGlass
    // copies it to the finger, and giveJakeJuice and giveTibbyJuice pass it on to the children's
    // own glasses.
    currentBaby.gotoAndStop("normal_tray");
    enter("juice01", "default");
    enter("juice02", "default");
    ask(hintH, "h_Dtreat");
}

void Visit::pickTreat() {
    currentBaby.gotoAndStop("normal");
    takeFromTibby("treat");
}

void Visit::serveTreat() {
    currentBaby.gotoAndStop("normal");
    child("treat").show();
    ask(hintH, "h_Dbaby5");
}

// The guests.

void Visit::seatTibby() {
    currentBaby = enter("baby5", "normal");
    hintH.place({300, 175}, mirrored);
    ask(hintH, "fr_book");
}

// Asks for no next step. The greetings play first, and tibbySaidHiJake then asks for fr_sofa.
void Visit::readBook() {
    currentBaby.gotoAndStop("book");
}

void Visit::jakeRoxyCome() {
    currentJake = enter("jake1", "come_in");
}

void Visit::jakeSaidHiTibby() {
    child("book").show();
    disarm("book");
    poseChildren("sayHi", "normal_roxy");
}

void Visit::tibbySaidHiJake() {
    currentBaby.gotoAndStop("normal");
    jake.expect();
    ask(hintJ, "fr_sofa");
}

void Visit::pickJake() {
    currentJake.hide();
    hintJ.close();
    stopSound(SOUND_JAKE_TENSE);
    stopSound(SOUND_JAKE_SOB);
    carry(copyAt("Djake", "withRoxy"));
}

void Visit::seatJake() {
    currentJake = enter("jake3", "normal");
    // Until now Roxy was only part of Jake's pictures. Her own clip is set here for the first time
    // in this stage, and pickRoxy relies on it.
    currentRoxy = enter("roxy1", "normal");
    currentBaby.gotoAndStop("normal");
    ask(hintH, "h_Djuice1");
}

// The juice.

/// After a miss the plain juice goes back to its place; a chosen one stays on the finger.
void Visit::pickGlass() {
    stopSparkle();
    pickUp(copyAt("dragObj", tapped.label()), tapped);
    if (hasChosen) targetObject = {};
}

void Visit::giveJakeJuice() {
    // Must come before nextAction moves on: withdrawChoice looks up the choice of the current
    // step, and h_Djuice2 has none.
    withdrawChoice();
    poseChildren("normal", "drink_juice");
    currentJake["jake.glass"].gotoAndStop(child("juice01").label());
    tibby.expect();
    nextAction = "h_Djuice2";
    beckon("beckon");
}

void Visit::giveTibbyJuice() {
    currentBaby.gotoAndStop("drink_juice");
    currentBaby["baby.glass"].gotoAndStop(child("juice02").label());
    playEffects("drink");
    hint.place({498, 263}, mirrored);
    ask(hint, "fr_treatBowl");
}

// Roxy stretches for the treat, which makes the children laugh and wakes the cats. Stage 18 tells this again.

void Visit::pickRoxy() {
    // Stage 18 uses this too, with Roxy in other places, so she is hidden through currentRoxy and
    // not by a clip's name.
    currentRoxy.hide();
    hint.close();
    carry(child("Droxy"));
}

void Visit::setRoxyByTreat() {
    // Leaves nextAction alone on purpose, since bothWannComeNearTable reads it to tell the two
    // stages apart.
    currentRoxy = enter("roxy11", "tryToReach");
    loopCntR = 0;
}

void Visit::emptyGlass(std::string_view glass) const {
    bringIn(glass)["glass"].gotoAndStop("end");
}

void Visit::juiceDone() {
    playEffects("stopDrink");
    loopCntR = 0;
    emptyGlass("juice01");
    emptyGlass("juice02");
    poseChildren("laugh11", "laugh11");
    playEffects("laugh");
    playEffects("laugh_jake");
    holdLaugh(20, &Visit::wakeCats);
}

void Visit::wakeCats() {
    poseChildren("normal", "normal");
    currentKaty.gotoAndStop("wake_up");
    currentWumble.gotoAndStop("wake_up");
    currentRoxy.gotoAndStop("normal");
    playEffects("stop_wumble_sleep");
}

void Visit::bothWannComeNearTable() {
    // In stage 18 nextAction is still fr_treatBowl1, so the children are to be picked up next. In
    // stage 17 it is fr_treatBowl, and the talk leads on to the kitchen instead.
    if (nextAction == "fr_treatBowl1") {
        hintH.place({294, 170}, mirrored);
        ask(hintH, "fr_pickBoth");
    } else {
        poseChildren("lets_hv_treat", "lookAtBaby");
    }
}

void Visit::tibbySaidLetsHaveTreat() {
    poseChildren("normal", "normal");
    // This code has no row in guestSteps: the story's own steps are over, and only the room icon
    // is left to tap.
    nextAction = "click_icon";
    pose("hintArrow.hintIcon", "gotoKitchen");
    child("hintArrow").gotoAndPlay(2);
}

void Visit::roomIconArrived(const Clip& /*icon*/) {
    showHint("click_icon");
}

}  // namespace wumble
