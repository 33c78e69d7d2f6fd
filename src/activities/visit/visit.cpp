// The visit's set-up, its input and its hints, and what its three stories share.

#include "activities/visit/visit.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {
    // The children.
    plays("shock", SOUND_SHOCK),
    plays("shush", SOUND_SSHH),
    plays("katy_drink_milk", SOUND_TIBBY_SAY_KATY),
    plays("hi_jake", SOUND_HI_JAKE),
    plays("laugh_jake", SOUND_J_LAUGH),
    plays("J_hi_tibby", SOUND_J_HI_TIBBY),
    plays("jakeTense", SOUND_JAKE_TENSE),
    plays("jakeSob", SOUND_JAKE_SOB),
    plays("drink", SOUND_DRINK),
    stops("stopDrink", SOUND_DRINK),
    // The cats.
    plays("wumble_angry", SOUND_ANGRY_F),
    plays("wumble_angry_furious", SOUND_ANGRY_BL),
    plays("wumble_shock", SOUND_SHOCK_F),
    plays("laugh_wumble", SOUND_WUMBLE_LAUGH),
    plays("wumbleShivering", SOUND_WUMBLE_SHIVERING),
    stops("stopWumbleShivering", SOUND_WUMBLE_SHIVERING),
    plays("wumble_sleep", SOUND_WUMBLE_SLEEP1),
    stops("stop_wumble_sleep", SOUND_WUMBLE_SLEEP1),
    plays("angry_roxy", SOUND_ANGRY_R),
    plays("laugh_roxy", SOUND_LAUGH_R),
    plays("angry_katy", SOUND_ANGRY_K),
    plays("laugh_katy", SOUND_KATY_LAUGH),
    plays("jump", SOUND_PET_JUMP),
    plays("sip", SOUND_SIP),
    plays("petEat", SOUND_PET_EAT),
    stops("stopPetEat", SOUND_PET_EAT),
    // Things.
    plays("appear", SOUND_APPEAR),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("ball1", SOUND_BALL1),
    plays("ball2", SOUND_BALL2),
    plays("ballBounce1", SOUND_BALL_BOUNCE1),
    plays("ballBounce3", SOUND_BALL_BOUNCE3),
    plays("bowlFall", SOUND_BOWL_FALL),
    plays("keypress", SOUND_KEYPRESS),
    plays("phoneBubble", SOUND_ICON_APPEAR),
    plays("zoomInSound", SOUND_ICON_APPEAR),
    plays("camShake", SOUND_CAM_SHAKE),
    stops("stopCamShake", SOUND_CAM_SHAKE),
    plays("camera", SOUND_CAMERA),
};

/// Unlike Tibby's other friends, Jake minds a miss.
Moods jakeMoods() {
    Moods moods = friendMoods("jakeTense", SOUND_JAKE_TENSE, "jakeSob", SOUND_JAKE_SOB);
    moods.miss = {plainStep("normal", "tense", {"jakeTense"}), plainStep("tense", "sob", {"jakeSob"}),
                  posedStep("normal_", 1, {"jakeTense"}), posedStep("tense_", 1, {"jakeSob"})};
    return moods;
}

/// What lies about and can be picked up at any time.
bool isLoose(std::string_view name) {
    return name == "ball" || name == "ball1" || name == "book" || name == "phone";
}

/// An invisible area, which takes taps only while a step needs it.
bool isArea(std::string_view name) {
    return name.starts_with("hit") || name == "wumble";
}

}  // namespace

Step10_WumbleCat::Step10_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step10_WumbleCat", .soundKeys = soundKeys}),
      jake(*this, currentJake, 50, jakeMoods()) {
    tibby.copy = child("Dbaby");
    jake.copy = child("Djake");
    clearCorners();
}

void Step10_WumbleCat::begin() {
    if (game.currentLevel == milkStage) {
        beginMilk();
        return;
    }
    child("ball").hide();
    child("ball1").show();
    if (game.currentLevel == guestStage) {
        beginGuests();
    } else {
        beginQuarrel();
    }
}

void Step10_WumbleCat::decideFirstAction() {
    if (game.currentLevel != milkStage) hintH.place({580, 178}, mirrored);
    ask(hintH, steps.front().code);
}

void Step10_WumbleCat::onRewardTaken() {
    removePawScreen();
    if (nextAction == "h_Dphone") {
        thinkOfJake();
    } else {
        child("camMC").gotoAndPlay(2);
    }
}

// Input.

void Step10_WumbleCat::onTap() {
    if (busy) return;  // The drop that this same tap has made may have started a scene.
    picked = str;
    const StoryStep* step = currentStep();
    if (step && step->startsAt(str) && (this->*step->bubble).canAct()) {
        if (!step->pick) {
            finishStep(*step);
            return;
        }
        if (isArea(str)) disarm(str);
        (this->*step->pick)();
        pointAtTarget(*step);
    } else if (isLoose(str)) {
        pickLooseThing();
    } else if (tapped.isWithin(photo)) {
        tapPhoto();
    } else if (str == "hintArrow" && nextAction == "click_icon" && hand.isAt("click_icon")) {
        gameOver();
    } else {
        tapChoice();
    }
}

void Step10_WumbleCat::pointAtTarget(const StoryStep& step) {
    if (isArea(step.target)) arm(step.target);
    if (!step.gesture.empty()) showHint(step.gesture);
}

void Step10_WumbleCat::onDrop() {
    if (isCarrying("Dstickers")) {
        dropSticker();
        return;
    }
    const StoryStep* step = currentStep();
    if (!step || !step->startsAt(picked) || step->target.empty() || !isOver(step->target)) return;
    // Everything else could only be picked up once its bubble was open.
    if (isLoose(picked) && !(this->*step->bubble).canAct()) return;
    if (isArea(step->target)) disarm(step->target);
    finishStep(*step);
}

void Step10_WumbleCat::finishStep(const StoryStep& step) {
    endStep();
    beckon("still");
    // One bubble serves both glasses of juice.
    if (step.code != "h_Djuice1") (this->*step.bubble).close();
    tibby.rest();
    jake.rest();
    (this->*step.done)();
}

void Step10_WumbleCat::onMiss() {
    if (targetObject) forgetTarget();
    Activity::onMiss();
}

void Step10_WumbleCat::onReturned() {
    forgetTarget();
    Activity::onReturned();
}

/// The hand shows where a thing goes only while the thing is held.
void Step10_WumbleCat::forgetTarget() {
    const StoryStep* step = currentStep();
    if (!step || !step->startsAt(picked)) return;
    hideHint();
    if (isArea(step->target)) disarm(step->target);
}

/// Starts or stops the hopping and twinkling of the thing that this step begins with. Figures have no such `lure`.
/// While a choice of flavours is on offer, its jug or jar beckons instead: one thing invites at a time.
void Step10_WumbleCat::beckon(std::string_view label) const {
    if (currentChoice() && !hasSeenChoices) label = "still";
    if (const Clip lure = child(currentStep()->sources[0]).find("lure")) lure.gotoAndStop(label);
}

// The bubbles have opened.

void Step10_WumbleCat::actHintH() {
    tibby.expect();
    busy = false;
    const std::string_view source = currentStep()->sources[0];
    if (isArea(source)) arm(source);
    if (nextAction == "fr_ball" && isCarrying() && picked == "ball") showHint("ball_katy");
    beckon("beckon");
    offerChoice();
}

void Step10_WumbleCat::actHint() {
    beckon("beckon");
    if (nextAction == "k_table") showHint("click_katy");
    if (nextAction.starts_with("fr_treatBowl")) showHint("roxy_treat");
    if (nextAction == "fr_treatBowl1") bothResting();
}

void Step10_WumbleCat::actHintJ() {
    if (nextAction.starts_with("j_")) jake.expect();
}

// What the three stories share.

/// Shows a figure or prop in a pose.
Clip Step10_WumbleCat::enter(std::string_view figure, Frame frame) const {
    pose(figure, frame);
    return bringIn(figure);
}

Clip Step10_WumbleCat::copyAt(std::string_view copy, Frame frame) const {
    pose(copy, frame);
    return child(copy);
}

void Step10_WumbleCat::pickLooseThing() {
    pickUp(copyAt("dragObj", str), tapped);
}

void Step10_WumbleCat::pickTibby() {
    carryChildren("normal");
}

void Step10_WumbleCat::carryChildren(std::string_view who) {
    currentBaby.hide();
    hintH.close();
    for (const int sound : {SOUND_SOB, SOUND_WATCH, SOUND_TENSED}) stopSound(sound);
    carry(copyAt("Dbaby", who));
}

/// What comes off her tray stays on the finger after a miss.
void Step10_WumbleCat::takeFromTibby(std::string_view item) {
    tibby.responseTime = 0;
    playEffects("click");
    carry(copyAt("dragObj", item));
}

void Step10_WumbleCat::poseChildren(std::string_view tibbys, std::string_view jakes) const {
    currentBaby.gotoAndStop(tibbys);
    currentJake.gotoAndStop(jakes);
}

void Step10_WumbleCat::poseCats(std::string_view label) const {
    for (const Clip& cat : {currentWumble, currentKaty, currentRoxy}) cat.gotoAndStop(label);
}

void Step10_WumbleCat::sendAllToNormal() {
    poseChildren("normal", "normal");
    poseCats("normal");
}

}  // namespace wumble
