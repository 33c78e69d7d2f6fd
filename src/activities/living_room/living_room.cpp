// The living room's set-up, its waits and its hints.

#include "activities/living_room/living_room.h"

namespace wumble {
namespace {

// begin() and decideFirstAction() compare game.currentLevel with these two. Any other value plays
// the jealousy stage.
constexpr int homecoming = 3;
constexpr int playtime = 5;

constexpr int breathTicks = 3;
constexpr int laughTicks = 20;

/// How far down a figure the twinkle stands.
constexpr float belowTheFace = 0.7F;

// Names for playEffects(). The toy keys end in an underscore, which giveToyToTibby() adds to the
// label: "toy02" gives "toy02_".
constexpr SoundKey soundKeys[] = {
    plays("appear", SOUND_APPEAR),
    plays("jump", SOUND_PET_JUMP),
    plays("cat_drink", SOUND_CAT_DRINK),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("toy01_", SOUND_TOY1_MOUSE),
    plays("toy02_", SOUND_TOY2_SNOWMAN),
    plays("toy03_", SOUND_TOY3_FISH),
    plays("toy04_", SOUND_TOY4_BELL),
    plays("toy05_", SOUND_TOY5_WOOLEN_BALL),
    plays("toy06_", SOUND_TOY6_DUCK),
    plays("no", SOUND_TIBBY_NO),
    plays("shock", SOUND_SHOCK),
    plays("dnt_wry_firstAid", SOUND_DNT_WRY_I_WL_GT_FIRSTAID),
    plays("M_take_wumble_to_pet_hospital", SOUND_TAKE_WUMBLE_TO_HOSPITAL),
    plays("M_shock", SOUND_MOM_SHOCK),
    plays("katy_angry_meow", SOUND_ANGRY_K),
    plays("katy_laugh", SOUND_KATY_LAUGH),
    plays("wumble_shock", SOUND_SHOCK_F),
    plays("wumble_angry", SOUND_ANGRY_F),
    plays("wumble_laugh", SOUND_WUMBLE_FUNNY),
    plays("wumble_afraid", SOUND_WUMBLE_AFRAID),
    plays("wumble_sleep", SOUND_WUMBLE_SLEEP),
    plays("wumble_sob", SOUND_WUMBLE_SOB),
    plays("wumble_shivering", SOUND_WUMBLE_SHIVERING),
    stops("stop_wumble_shivering", SOUND_WUMBLE_SHIVERING),
};

MoodStep keepingCount(MoodStep step) {
    step.keepsCount = true;
    return step;
}

}  // namespace

Step3_WumbleCat::Step3_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step3_WumbleCat", .soundKeys = soundKeys}) {
    putAway({"baby1", "baby2", "baby4", "mom1", "mom2", "mom3", "katy1", "katy2", "wumble1", "wumble3"});
    putAway({"toy4", "pillow", "pillow1", "balloon", "bowlK", "bowlF", "pillowRinkle", "bowlF1"});
    // These areas start disarmed, and pick(), actHintH() and actHintM() arm the one that a step
    // needs.
    disarm({"hitBaby2", "hitBaby4", "hitBaby4_sit", "hitMom1", "hitMom2", "hitMom3", "hitPillow", "hitPillow2",
            "hitBowl", "hitBowlF", "hitBowlK", "hitBowlF1", "hitKitty", "hitWumble"});
    tibby.copy = child("Dbaby");
    mom.copy = child("Dmom");
    keepFaceClear(currentKaty);
    keepAsideOff(child("table"));
}

/// On her pouffe she has a family of four moods of its own.
Moods Step3_WumbleCat::tibbysMoods() {
    Moods moods = tibbyMoods();
    // seatTibby() poses her as normal1_sit, and the first name here is the start of that label.
    // Waiting leads her from normal through watch and tense to sob, and from sob back to tense. A
    // miss skips watch.
    moods.impatience.insert(moods.impatience.end(),
                            {posedStep("normal1_", 1, {"watch"}), posedStep("watch1_", 1, {"tense"}),
                             posedStep("tense1_", 1, {"sob"}), posedStep("sob1_", -1, {"stopSob", "tense"})});
    moods.miss.insert(moods.miss.end(),
                      {posedStep("normal1_", 2, {"tense"}), keepingCount(posedStep("watch1_", 1, {"tense"})),
                       keepingCount(posedStep("tense1_", 1, {"sob"})), posedStep("sob1_", 0)});
    return moods;
}

void Step3_WumbleCat::begin() {
    if (game.currentLevel == homecoming) {
        beginHomecoming();
    } else if (game.currentLevel == playtime) {
        beginPlaytime();
    } else {
        beginJealousy();
    }
}

void Step3_WumbleCat::decideFirstAction() {
    if (game.currentLevel == homecoming) {
        // In this stage there is nothing to ask for until Tibby is in the room.
        // tibbyCameInWumble() requests the first bubble.
        tibbyComesIn();
    } else {
        ask(hintH, game.currentLevel == playtime ? "h_wumble" : "h_Dbook");
    }
}

void Step3_WumbleCat::onTick() {
    // setTibbyByMom() starts this countdown. tibbySaidThisKittyIsHurt() is the beat that follows
    // Tibby's words.
    if (beforeTelling.elapsed(breathTicks)) currentBaby.gotoAndStop("this_kitty_is_hurt");
}

/// Most steps have no hint hand. The thing that their bubble shows twinkles instead.
void Step3_WumbleCat::afterTick() {
    showActs(hintArrow, iconActs());
    // On frame 1 the hand shows no gesture, which is how pick() leaves it for steps without one.
    // On another frame the twinkle stays hidden.
    const Clip thing = hand.frame() == 1 ? thingAskedFor() : Clip{};
    twinkle.setVisible(static_cast<bool>(thing));
    if (!thing) return;
    const Rect box = thing.bounds();
    // For a box that starts at y 100 and is 200 high, the twinkle stands 140 below the top, at y
    // 240.
    twinkle.moveTo({box.centre().x, box.y + box.height * belowTheFace});
}

void Step3_WumbleCat::actHintH() {
    tibby.expect();
    if (nextAction == "h_Dwumble1") arm("hitWumble");
    // The book may be picked before it is asked for. If it is on the finger already, a hint to
    // pick it up would come too late.
    if (nextAction == "h_Dbook" && !dragObject.isAt("book")) showHint("petName_book");
    if (nextAction == "h_Dtoy") showHint("pick_toy");
    if (nextAction == "fr_clickIcon") showHint("click_icon");
}

void Step3_WumbleCat::actHintM() {
    // Katy's steps come through this bubble too, with codes that start with k_ or fr_, and they
    // must not set Mom waiting.
    if (nextAction.starts_with("m_")) mom.expect();
    if (nextAction == "m_Dpillow") currentMom.setChildTaps(true);
    // pick() disarms hitBowl with the first bowl, so it has to be armed again for the second.
    if (nextAction == "m_DbowlF" || nextAction == "m_DbowlK") arm("hitBowl");
    if (nextAction == "m_kitty") arm("hitKitty");
    if (nextAction == "k_katy1") showHint("click_table");
    if (nextAction == "fr_wantTable") showHint("katyWantTable");
}

void Step3_WumbleCat::roomIconArrived(const Clip& icon) {
    if (icon["hintIcon"].isAt("go_bath")) {
        clickOnBathIcon();
    } else {
        showHint("click_icon");
    }
}

// The former figure is not taken off here: pick() or the calling beat does that with leave(). A
// caller that changes to another clip must store the result as the current figure, since later
// beats pose that one.
Clip Step3_WumbleCat::enter(std::string_view figure, std::string_view label) const {
    Clip entered = bringIn(figure);
    entered.gotoAndStop(label);
    return entered;
}

/// Blank as well as hidden, since a hidden pose would play on and call back.
void Step3_WumbleCat::leave(const Clip& figure) {
    figure.hide();
    figure.gotoAndStop("blank");
}

void Step3_WumbleCat::tibbyHolds(std::string_view label, std::string_view kittensLook) const {
    // The pose is set before the kitten inside it, so that her look lands on the pose now shown.
    currentBaby.gotoAndStop(label);
    currentBaby["baby.wumble"].gotoAndStop(kittensLook);
}

void Step3_WumbleCat::laughThen(Beat next) {
    playEffects("laugh");
    holdLaugh(laughTicks, next);
}

void Step3_WumbleCat::dressLegs(std::string_view left, std::string_view right) {
    game.leftLeg = left;
    game.rightLeg = right;
}

}  // namespace wumble
