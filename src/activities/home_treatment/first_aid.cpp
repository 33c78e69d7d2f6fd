// The first aid's set-up and tick, its two characters, its hints and its ending.

#include "activities/home_treatment/first_aid.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {
    plays("bandageWrap", SOUND_BANDAGE_WRAP),
    plays("drop_in_dustbin", SOUND_DROP_IN_DUSTBIN),
    plays("dustbin_appear", SOUND_DUSTBIN_APPEAR),
    plays("icon_appear", SOUND_FOUR_ICONS_APPEAR),
    plays("icon_disappear", SOUND_FOUR_ICONS_DISAPPEAR),
    plays("remove_bandaid", SOUND_REMOVE_BANDAID),
    plays("remove_thorn", SOUND_REMOVE_THORN),
    plays("brush", SOUND_LEAVES_BRUSH),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("activity_completed", SOUND_ACT_COMPLETED),
    plays("shock", SOUND_SHOCK),
    plays("thanku_for_treating_kitty", SOUND_THANX_FOR_TREATING_KITTY),
    plays("H_shhh", SOUND_SSHH),
    plays("wumbleAngry", SOUND_ANGRY_F),
    plays("wumbleLaugh", SOUND_WUMBLE_LAUGH),
    plays("wumble_sob", SOUND_WUMBLE_SOB),
    plays("noF", SOUND_WUMBLE_NO),
    plays("wumble_scratch", SOUND_CAT_SCRATCH),
    plays("wumble_shake", SOUND_CAT_SHAKE),
    plays("wumble_munching", SOUND_CAT_MUNCHING),
    plays("wumble_funny_thermometer", SOUND_WUMBLE_FUNNY),
    plays("wumble_relax", SOUND_WUMBLE_RELAXED),
};

// Twice the shortLaugh of 20 that closes a single tool's story.
constexpr int lastLaugh = 40;
constexpr int bandAidHighlightDelay = 6;
constexpr int toolHintDelay = 30;

Moods kittenMoods() {
    // A copy of the shared moods, so the shiver is added for this kitten alone.
    Moods moods = patientMoods();
    moods.sounds.push_back({SOUND_CAT_SHAKE, {"shake"}});
    return moods;
}

}  // namespace

Step4_WumbleCat::Step4_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step4_WumbleCat", .soundKeys = soundKeys}),
      kitten(*this, wumble, 50, kittenMoods()) {
    tibby.afterStep = [this] { sayIdleLine(); };
    // A mood can change the kitten's pose, and the wounds have to be fitted to the new one.
    kitten.afterStep = [this] { wounds.checkWounds(); };
    kitten.faceKeptClear = false;
}

void Step4_WumbleCat::begin() {
    // poseTibby() works through currentBaby, so this comes first.
    currentBaby = child("baby.baby1");
    poseTibby("normal");
    poseKitten("sad");
}

void Step4_WumbleCat::decideFirstAction() {
    poseTibby("lets_clean_wounds");
}

/// Also during a pause, since one of the kitten's poses leads to another by itself.
void Step4_WumbleCat::beforeTick() {
    wounds.checkWounds();
}

void Step4_WumbleCat::onTick() {
    if (bandAidTimer.elapsed(bandAidHighlightDelay)) highlightBandAids();
}

void Step4_WumbleCat::afterTick() {
    if (toolHint.elapsed(toolHintDelay)) showRandomHint();
    showTemperature();
    woundHand.tick();
    showWhatCanBePicked();
    showActs(plate, treatActs());
}

// The two characters.

void Step4_WumbleCat::poseTibby(std::string_view label) {
    currentBaby.gotoAndStop(label);
    // A pose cut short never reaches the frame that stops its talking, so the talking is stopped
    // here.
    playEffects("stopTalk");
}

void Step4_WumbleCat::poseKitten(std::string_view label) {
    wumble.gotoAndStop(label);
    // Without this the new pose would wait for the next beforeTick() to get its wounds.
    wounds.checkWounds();
}

// Says one of two lines at random and strikes it off, so both are heard before the pair starts
// anew. With both left, a draw of 0 gives cmon_help_kitty; be_quick is then alone and comes next,
// and the call after that refills the list. A refill can bring the same line twice running.
void Step4_WumbleCat::sayIdleLine() {
    if (!currentBaby.isAt("normal") && !currentBaby.labelContains("look_wumble")) return;
    if (expArray.empty()) expArray = {"cmon_help_kitty", "be_quick"};
    const auto line = expArray.begin() + stage.random.below(static_cast<int>(expArray.size()));
    tibby.isWaiting = true;
    poseTibby(*line);
    expArray.erase(line);
}

void Step4_WumbleCat::expDone() {
    poseTibby("normal");
    tibby.expect();
}

// The hints.

void Step4_WumbleCat::actHintH() {
    // The plate depends on this hand: while no treat has been chosen, treatActs() is true only
    // with the hand at pick_treat.
    if (nextAction == "h_Dtreat2") showHint("pick_treat");
}

void Step4_WumbleCat::showRandomHint() {
    if (toolsArray.empty()) return;
    const std::string& tool = toolsArray[stage.random.below(static_cast<int>(toolsArray.size()))];
    // For the cream this opens h_Dcream0.
    hintH.open("h_D" + tool + "0");
    if (tool == "bandAid") hintH.clip["hint.thing.bBandAid"].gotoAndStop(wounds.bandAidLabel);
}

// The spots that the carried tool still has to treat. Empty when nothing is carried, when that
// tool's work is done, or for a tool not listed, such as the tweezer.
std::vector<std::string> Step4_WumbleCat::untreatedSpots() const {
    if (isCarrying("DcottonBall")) return wounds.left("wound");
    if (isCarrying("Dcream")) return wounds.left("cut");
    if (isCarrying("DbandAid")) return wounds.left("scratch");
    if (isCarrying("Dbrush")) return wounds.left("leaf");
    if (isCarrying("Dtowel")) return wounds.left("dirt");
    return {};
}

/// The spots among which the hand chooses.
std::vector<std::string> Step4_WumbleCat::getHintArray() {
    std::vector<std::string> spots = untreatedSpots();
    if (!spots.empty()) blink.rewind();
    return spots;
}

// Laughter, and the ending.

void Step4_WumbleCat::startLaughing(std::string_view label) {
    busy = true;
    poseTibby(label);
    playEffects("laugh");
}

// Closes a tool's story: laughedAboutThorn(), for one, leaves the kitten sad and passes the
// tweezer to checkToolsArray().
void Step4_WumbleCat::stopLaughing(std::string_view kittenLabel, std::string_view tool) {
    poseKitten(kittenLabel);
    poseTibby("normal");
    checkToolsArray(tool);
}

void Step4_WumbleCat::sayThanks() {
    // The label matters beyond the look: Tibby's first and last lines share a clip, whose script
    // checks for thanku to play the thanks and then call tibbySaidThanku() instead of
    // startCleaningWound().
    poseTibby("thanku");
    playEffects("wumble_relax");
    poseKitten("calm");
}

void Step4_WumbleCat::tibbySaidThanku() {
    startLaughing("laugh_wumble");
    poseKitten("laugh");
    playEffects("wumbleLaugh");
    holdLaugh(lastLaugh, &Activity::showPawScreen);
}

}  // namespace wumble
