/*
 * Has the player carry Tibby to the car, then plays the departure by itself. onTap() swaps the
 * standing figure for the dragged Dbaby, and a drop on hitBaby2 sets off the rest: settlingIn
 * leads to the lets_go pose, whose clip script calls tibbySaidLetsGo(), and drivingOff leads to
 * the level-up. Each link starts the next, so a break in one leaves the stage without its ending.
 */
#include "activities/home_treatment/car_ride.h"

#include "game/activity/cues.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {plays("cityAmb", SOUND_CITY)};

}  // namespace

Step5_WumbleCat::Step5_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step5_WumbleCat", .soundKeys = soundKeys}) {
    disarm("hitBaby2");
}

void Step5_WumbleCat::registerClips(Scripts& clips) {
    // Tibby, seated in the car, says "Let's go!".
    clips["Babystndstp5letgo_572"]
        .at(4, cue::sound("talk"))
        .at(25, cue::sound("stopTalk"))
        .at(28, cue::stopAndCall(&Step5_WumbleCat::tibbySaidLetsGo));
}

void Step5_WumbleCat::begin() {
    currentBaby = bringIn("baby1");
    currentBaby.gotoAndStop("tense_wumble");
    pose("car", "normal_mom");
    playEffects("cityAmb");
}

void Step5_WumbleCat::decideFirstAction() {
    ask(hintH, "h_baby1");
}

void Step5_WumbleCat::onTick() {
    if (settlingIn.elapsed(5)) pose("car", "lets_go");
    if (drivingOff.elapsed(40)) showLevelUp();
}

void Step5_WumbleCat::onTap() {
    if (str != "baby1" || !hintH.asks("h_baby1")) return;
    currentBaby.hide();
    tibby.rest();
    for (const int mood : {SOUND_SOB, SOUND_WATCH, SOUND_TENSED}) stopSound(mood);
    hintH.close();
    pose("Dbaby", "sad_bandage_blood");
    carry(child("Dbaby"));
    arm("hitBaby2");
    showHint("drop_baby2");
}

void Step5_WumbleCat::onDrop() {
    if (!isOver("hitBaby2")) return;
    busy = true;
    disarm({"btnPause", "hitBaby2"});
    endStep();
    // From now on the car's poses show her, so currentBaby no longer refers to a clip.
    currentBaby = {};
    pose("car", "baby_mom");
    settlingIn.start();
}

void Step5_WumbleCat::tibbySaidLetsGo() {
    pose("car", "baby_mom");
    drivingOff.start();
}

}  // namespace wumble
