// Stage 18, beat by beat: the three cats get a treat, quarrel over it and make up.

#include <cmath>

#include "activities/visit/visit.h"

namespace wumble {
namespace {

// Fast at first and slow at the end: 0 gives 0, 0.5 gives 1 - 0.03125 = 0.96875, and 1 gives 1. In
// disappearTreat the bowl is thus almost gone after half of its second.
float strongEaseOut(float t) {
    return 1 - std::pow(1 - t, 5.0F);
}

}  // namespace

using Visit = Step10_WumbleCat;

// A code's name does not tell what is tapped, the areas do: fr_katy waits for a tap on wumble3,
// and fr_roxy2 for one on jake2. Several rows share a pick handler, which then works through the
// current clips or checks nextAction.
std::span<const Visit::StoryStep> Visit::quarrelSteps() {
    // clang-format off
    static constexpr StoryStep table[] = {
        {"h_Dbaby8",       &Visit::hintH, {"baby4", "jake5"},   &Visit::seatAllThree,    &Visit::pickAllThree,     "hitDropBoth",   "dropAtSofa"},
        {"h_BothCats",     &Visit::hintH, {"wumble4", "katy4"}, &Visit::setCatsOnTable,  &Visit::pickBothCats,     "hitWumble3",    "drop_wumble3"},
        {"fr_treatBowl1",  &Visit::hint,  {"roxy1"},            &Visit::setRoxyByTreat,  &Visit::pickRoxy,         "hitRoxyNearTB", "dropRoxyNearTB"},
        {"fr_pickBoth",    &Visit::hintH, {"hitPickBoth"},      &Visit::introduceWumble, &Visit::pickBothChildren, "hitDropBoth",   "drop_both"},
        {"h_Dbowl",        &Visit::hintH, {"treat"},            &Visit::serveTreatBowl,  &Visit::pickTreatBowl,    "hitTreat1",     "drop_treat1"},
        {"h_Dpets",        &Visit::hintH, {"wumble2", "katy2"}, &Visit::setCatsAtBowl,   &Visit::pickBothCats,     "hitWumble3",    "drop_wumble3"},
        {"fr_roxy",        &Visit::hintH, {"roxy11"},           &Visit::setRoxyAtBowl,   &Visit::pickRoxy,         "hitRoxy2",      "dropOnTable"},
        {"fr_wantSofa",    &Visit::hintH, {"hitWantSofa"},      &Visit::startQuarrel,    &Visit::pickBothChildren, "hitDropSofa",   "dropAtSofa"},
        {"fr_wannaEat",    &Visit::hint,  {"katy3"},            &Visit::sendKatyForward},
        {"fr_clickMe",     &Visit::hint,  {"wumble3"},          &Visit::fluffUp},
        {"fr_clickOnRoxy", &Visit::hint,  {"roxy2"},            &Visit::startFight},
        {"fr_wannaGo",     &Visit::hintH, {"hitPickBothLast"},  &Visit::bothShocked,     &Visit::pickBothChildren, "hitDropBoth",   "dropForShocked"},
        {"j_Droxy1",       &Visit::hintJ, {"roxy2"},            &Visit::giveRoxyToJake,  &Visit::pickRoxy,         "jake2"},
        {"fr_pmprWumble",  &Visit::hintH, {"wumble3"},          &Visit::pamperWumble,    &Visit::pickAngryWumble,  "baby2"},
        {"fr_keepWumble",  &Visit::hintH, {"hitPickPet"},       &Visit::setWumbleDown,   &Visit::takePetFromTibby, "hitWumble3",    "keepWumble"},
        {"fr_pmprKaty",    &Visit::hintH, {"katy3"},            &Visit::pamperKaty,      &Visit::pickKaty,         "baby2"},
        {"fr_keepKaty",    &Visit::hintH, {"hitPickPet"},       &Visit::setKatyDown,     &Visit::takePetFromTibby, "hitKaty3",      "keepKaty"},
        {"fr_katy",        &Visit::hint,  {"wumble3"},          &Visit::cuddleWumble},
        {"fr_roxy2",       &Visit::hint,  {"jake2"},            &Visit::bringRoxyBack,   &Visit::takeRoxyFromJake, "hitRoxy2",      "dropOnTable"},
        {"fr_bothEat",     &Visit::hint,  {"treat1"},           &Visit::shareTreat},
        {"fr_ballL",       &Visit::hint,  {"ball1"},            &Visit::playBall,        &Visit::pickLooseThing,   "hitToKeepBall", "drop_ball1"},
        {"fr_cam",         &Visit::hintH, {"camMC"},            &Visit::takePhoto},
    };
    // clang-format on
    return table;
}

void Visit::beginQuarrel() {
    // The stage starts without the clips of the one before, so the glasses are set to empty and
    // every current clip is set anew. That has to be done before sendAllToNormal and before the
    // pick handlers, which hide the friends through them.
    steps = quarrelSteps();
    emptyGlass("juice01");
    emptyGlass("juice02");
    child("treat").show();
    currentBaby = bringIn("baby4");
    currentJake = bringIn("jake5");
    currentWumble = bringIn("wumble4");
    currentKaty = bringIn("katy4");
    currentRoxy = bringIn("roxy4");
    sendAllToNormal();
}

// Everybody settles down.

void Visit::pickAllThree() {
    // One picture on the finger stands for Tibby, Jake and Roxy, so their own clips must vanish
    // first. seatAllThree gives each a clip again.
    poseChildren("blank", "blank");
    currentJake.hide();
    currentRoxy.hide();
    carryChildren("with_jake_roxy");
}

void Visit::seatAllThree() {
    currentBaby = enter("baby5", "normal");
    currentJake = enter("jake3", "normal");
    currentRoxy = enter("roxy1", "normal");
    hintH.place({300, 175}, mirrored);
    ask(hintH, "h_BothCats");
}

void Visit::pickBothCats() {
    // Serves two steps: the cats come from wumble4 and katy4 in h_BothCats, and from wumble2 and
    // katy2 in h_Dpets. Only the first resets the response time.
    currentWumble.hide();
    currentKaty.hide();
    if (nextAction == "h_BothCats") tibby.responseTime = 0;
    carry(copyAt("Dwumble", "wumble_katy"));
}

void Visit::setCatsOnTable() {
    startChat();
    currentWumble = enter("wumble2", "normal");
    currentKaty = enter("katy2", "normal");
    hint.place({498, 263}, mirrored);
    ask(hint, "fr_treatBowl1");
}

/// The two poses hand the talk to each other for as long as the story leaves them alone.
void Visit::startChat() {
    loopCntH = 0;
    poseChildren("fr_talk", "lookAtBaby");
}

// The surprise treat.

void Visit::pickBothChildren() {
    currentJake.hide();
    carryChildren("with_jake");
}

void Visit::standByCats() {
    // Only brings the two clips in. The callers pose them afterwards, each in its own way.
    currentBaby = bringIn("baby2");
    currentJake = bringIn("jake2");
}

void Visit::introduceWumble() {
    // Starts a scene without steps: the introduction, Jake's try to touch the kitten and the
    // shushing follow one another, and tibbySaidSurpriseTreat is the first to ask for something
    // again.
    standByCats();
    poseChildren("meetMyWumble", "look_baby2");
}

void Visit::tibbyIntroduceDone() {
    poseChildren("look_jake1", "try_wumble");
}

void Visit::jakeTryToTouchWumble() {
    currentRoxy.gotoAndStop("tryToReach1");
    poseChildren("shush_wumble", "shock2");
}

void Visit::tibbyPatDone() {
    poseChildren("surprise_treat", "look_baby2");
    currentRoxy.gotoAndStop("normal");
    loopCntR = 0;
}

void Visit::tibbySaidSurpriseTreat() {
    poseChildren("normal", "normal");
    hintH.place({173, 253}, mirrored);
    ask(hintH, "h_Dbowl");
}

void Visit::pickTreatBowl() {
    stopSparkle();
    // Needs h_Dbowl to be the current step still, since withdrawChoice finds the jar through it.
    withdrawChoice();
    tapped.hide();
    playEffects("click");
    carry(copyAt("dragObj", "treat"));
    // The flavour lives in the label of the treat. The hidden clip keeps it, and serveTreatBowl
    // reads it again for the bowl on the table, so the clip must not be posed anew in between.
    dragObject["treat"].gotoAndStop(tapped.label());
}

void Visit::serveTreatBowl() {
    currentBaby.gotoAndStop("normal");
    enter("treat1", child("treat").label());
    ask(hintH, "h_Dpets");
}

void Visit::setCatsAtBowl() {
    // From here to the end of the story the cats' clips are wumble3 and katy3. Later handlers such
    // as setWumbleDown enter them again without assigning, because the current clips already refer
    // to them.
    currentWumble = enter("wumble3", "eat_treat");
    currentKaty = enter("katy3", "eat_treat");
    currentBaby.gotoAndStop("normal");
    ask(hintH, "fr_roxy");
}

void Visit::setRoxyAtBowl() {
    currentRoxy = enter("roxy2", "eat");
    poseChildren("normal", "look_pets");
    ask(hintH, "fr_wantSofa");
}

// The quarrel.

void Visit::startQuarrel() {
    currentBaby = bringIn("baby5");
    currentJake = bringIn("jake3");
    // Restarts the talk from zero, now on the sofa, while Roxy's anger begins at the bowl.
    startChat();
    loopCntR = 0;
    currentRoxy.gotoAndStop("angry");
    playEffects("angry_roxy");
}

void Visit::katyScaredWentBack() {
    currentKaty.gotoAndStop("tense_back");
    currentWumble.gotoAndStop("confused");
}

void Visit::katyWannaEat() {
    loopCntH = 0;
    hint.place({407, 320}, mirrored);
    ask(hint, "fr_wannaEat");
}

void Visit::sendKatyForward() {
    currentKaty.gotoAndStop("goForward");
}

void Visit::askToClick() {
    currentWumble.gotoAndStop("normal");
    hint.place({300, 388});
    ask(hint, "fr_clickMe");
}

void Visit::fluffUp() {
    // The eating sound has to be ended by its own key, as a change of pose does not name it.
    playEffects("stopPetEat");
    currentWumble.gotoAndStop("fluff_up1");
    playEffects("wumble_angry_furious");
}

void Visit::wumbleScaredRoxy() {
    currentWumble.gotoAndStop("angryLookToRoxy");
}

void Visit::roxyScared() {
    currentRoxy.gotoAndStop("scare_loop");
}

void Visit::clickOnRoxy() {
    currentKaty.gotoAndStop("angryLookToRoxy");
    hint.place({497, 365}, mirrored);
    ask(hint, "fr_clickOnRoxy");
}

void Visit::startFight() {
    // Asks for nothing: the fight plays until bothWannaGo lets the player pick up the children.
    poseCats("fight");
    for (const char* key : {"angry_roxy", "wumble_angry", "angry_katy"}) playEffects(key);
    loopCntR = 0;
}

void Visit::bothWannaGo() {
    poseChildren("normal", "normal");
    hintH.place({294, 170}, mirrored);
    ask(hintH, "fr_wannaGo");
}

void Visit::bothShocked() {
    standByCats();
    // Both children's loops start from zero, so that the counts left over from the chat do not cut
    // into the shock.
    loopCntH = 0;
    loopCntJ = 0;
    currentKaty.gotoAndStop("normal");
    poseChildren("shock", "shock");
}

// The peace.

void Visit::jakeAskForRoxy() {
    poseChildren("normal", "normal");
    hintJ.place({483, 225}, mirrored);
    ask(hintJ, "j_Droxy1");
}

void Visit::giveRoxyToJake() {
    // Roxy is now part of Jake's pose. Her own clip, hidden by pickRoxy, stays away until
    // bringRoxyBack.
    loopCntJ = 0;
    poseChildren("normal", "pat_roxy");
}

void Visit::tibbyAskForPamper() {
    hintH.place({264, 220});
    ask(hintH, "fr_pmprWumble");
}

void Visit::pickAngryWumble() {
    currentWumble.hide();
    carry(copyAt("Dwumble", "normal2"));
}

void Visit::pamperWumble() {
    // The kitten is carried and then cuddled as part of Tibby's pose, so wumble3 stays hidden
    // until setWumbleDown.
    loopCntH = 0;
    currentBaby.gotoAndStop("pmprWumble");
}

void Visit::keepDownWumble() {
    currentBaby.gotoAndStop("normal_wumble");
    ask(hintH, "fr_keepWumble");
}

void Visit::takePetFromTibby() {
    currentBaby.gotoAndStop("normal");
    // Serves both pets. nextAction tells which one Tibby holds: fr_keepKaty gives Katy, and the
    // only other step that gets here, fr_keepWumble, gives the kitten.
    carry(nextAction == "fr_keepKaty" ? child("Dkaty") : copyAt("Dwumble", "normal2"));
}

void Visit::setWumbleDown() {
    enter("wumble3", "normal");
    currentBaby.gotoAndStop("normal");
    ask(hintH, "fr_pmprKaty");
}

void Visit::pickKaty() {
    currentKaty.hide();
    carry(child("Dkaty"));
}

void Visit::pamperKaty() {
    loopCntH = 0;
    currentBaby.gotoAndStop("pmprKaty");
}

void Visit::keepDownKaty() {
    currentBaby.gotoAndStop("normal_katy");
    ask(hintH, "fr_keepKaty");
}

void Visit::setKatyDown() {
    enter("katy3", "normal");
    // No step is asked for yet. askForCuddle does that once the laugh is over.
    allLaugh();
}

void Visit::allLaugh() {
    poseChildren("laugh555", "laugh_roxy");
    playEffects("laugh");
    playEffects("laugh_jake");
    holdLaugh(20, &Visit::askForCuddle);
}

void Visit::askForCuddle() {
    poseChildren("normal", "normal_roxy");
    hint.place({298, 385});
    ask(hint, "fr_katy");
}

/// Katy's pose shows the kitten as well.
void Visit::cuddleWumble() {
    currentWumble.hide();
    currentKaty.gotoAndStop("cuddle_wumble");
}

void Visit::katyCuddleWumble() {
    // Undoes cuddleWumble: the kitten gets his own clip back as Katy's pose stops showing him.
    enter("wumble3", "confused2");
    currentKaty.gotoAndStop("normal");
}

void Visit::wumbleAskForRoxy() {
    currentWumble.gotoAndStop("normal");
    ask(hint, "fr_roxy2");
}

void Visit::takeRoxyFromJake() {
    // Unlike in pickRoxy there is no clip of hers to hide, as Jake's pose shows her. Setting him
    // to normal takes her off his arms.
    currentJake.gotoAndStop("normal");
    carry(child("Droxy"));
}

void Visit::bringRoxyBack() {
    currentRoxy = enter("roxy2", "normal");
    poseChildren("look_pets", "look_pets");
    hint.place({447, 323}, mirrored);
    ask(hint, "fr_bothEat");
}

void Visit::shareTreat() {
    poseCats("eat_treatL");
    playEffects("petEat");
    loopCntF = 0;
    loopCntK = 0;
}

void Visit::disappearTreat() {
    playEffects("stopPetEat");
    // The clip is captured by value because the fade runs on after this method has returned. At a
    // progress of 0.75 the bowl's alpha is 0.25.
    const auto fade = [bowl = child("treat1")](float way) { bowl.setAlpha(1 - way); };
    treatFade.start(std::chrono::seconds(1), strongEaseOut, fade, [this] {
        // Runs when the second is over. The next step does not wait for it: the ball is asked for
        // while the bowl is still fading.
        enter("treat", "empty");
        disarm("treat");
    });
    poseCats("normal");
    ask(hint, "fr_ballL");
}

/// Katy's pose shows all three cats and the ball.
void Visit::playBall() {
    busy = true;
    poseChildren("look_pets", "look_pets");
    // Both stay hidden while Katy's pose stands in for them, and finalLaugh must show them again,
    // together with the ball.
    currentRoxy.hide();
    currentWumble.hide();
    currentKaty.gotoAndStop("play_ball");
}

void Visit::finalLaugh() {
    child("ball1").show();
    disarm("ball1");
    currentRoxy.show();
    currentWumble.show();
    poseCats("endLaugh");
    poseChildren("laugh33", "endLaugh");
    for (const char* key : {"laugh", "laugh_jake", "laugh_wumble", "laugh_roxy", "laugh_katy"}) playEffects(key);
    holdLaugh(40, &Visit::finalLaughDone);
}

void Visit::finalLaughDone() {
    // Everyone is posed as normal before the paw screen appears. The camera step is asked for
    // later, by tibbyAskForCamera.
    sendAllToNormal();
    showPawScreen();
}

}  // namespace wumble
