// What ails the kitten, and the tools that are used right on her: the cotton balls, the spray and the powder.

#include "activities/pet_hospital/treatment.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

/// Whichever of a pair is sprayed, both go.
constexpr const char* fleaPairs[][2] = {{"flea1", "flea2"}, {"flea4", "flea5"}, {"flea3", "flea6"}};

constexpr struct {
    const char* holder;
    const char* name;
} spots[] = {
    {"wumble.wumble1.body", "flea1"},     {"wumble.wumble1.body", "flea2"},    {"wumble.wumble1.body", "flea3"},
    {"wumble.wumble1.body", "flea4"},     {"wumble.wumble1.body", "flea5"},    {"wumble.wumble1.body", "flea6"},
    {"wumble.wumble1.leftArm", "pain1"},  {"wumble.wumble1.leftLeg", "pain4"}, {"wumble.wumble1.rightArm", "pain2"},
    {"wumble.wumble1.rightArm", "pain3"}, {"pawZoom.zoom1.rightArm", "pain2"}, {"pawZoom.zoom1.rightArm", "pain3"},
    {"xRayZoom.bone.rightArm", "pain2"},  {"xRayZoom.bone.rightArm", "pain3"},
};

constexpr std::string_view wound2 = "wumble.wumble1.leftPaw.wound2";

constexpr std::string_view powderSpots[] = {"hit1",  "hit2",  "hit3",  "hit10", "hit11",
                                            "hit20", "hit21", "hit30", "hit31"};
constexpr int sprinkles = 3;
constexpr Point smokeOffset{-67.2F, 36.65F};
constexpr Point flowersOffset{-88.8F, 60.85F};

}  // namespace

void Step7_WumbleCat::poseKitten(std::string_view label) {
    wumble.gotoAndStop(label);
    checkWounds();
}

/// Every pose is built with all the ailments: this hides the cured ones.
void Step7_WumbleCat::checkWounds() {
    for (const auto& [holder, name] : spots) {
        if (ranges::count(fleaArray, name) + ranges::count(painArray, name) == 0) child(holder)[name].hide();
    }
    child(wound2).setVisible(iswound2);
    pose("wumble.wumble1.rightPaw.bandage", isbandage ? 2 : 1);
}

Step7_WumbleCat::Names Step7_WumbleCat::untreatedSpots() const {
    if (holds("spray")) return fleaArray;
    if (holds("cottonBall1")) return painArray;
    return holds("cottonBall") && iswound2 ? Names{"wound2"} : Names{};
}

/// The first of the scene's areas that this part of the carried tool touches, or "".
std::string Step7_WumbleCat::firstTouched(const Names& areas, std::string_view contact) const {
    const auto touched = [&](const std::string& area) { return dragObj[contact].overlaps(child(area)); };
    const auto found = ranges::find_if(areas, touched);
    return found == areas.end() ? "" : *found;
}

// The cotton balls.

void Step7_WumbleCat::cleanWound() {
    if (!iswound2 || !dragObj["hit1"].overlaps(child(wound2))) return;
    if (!wumble.isAt("sob")) {
        poseKitten("sob");
        playEffects("wumble_sob");
    }
    child(wound2).nextFrame();
    woundHand.removeHint();
    if (!child(wound2).isAt("wound1End")) return woundHand.afterTouch();
    iswound2 = false;
    checkWounds();
    callDustbin();
}

void Step7_WumbleCat::soothePain() {
    const std::string spot = firstTouched(painArray, "hit1");
    if (spot.empty()) return;
    std::erase(painArray, spot);
    if (!wumble.isAt("surprised_jerk") && !wumble.isAt("look_down")) {
        wumble.gotoAndStop("surprised_jerk");
        playEffects("wumble_confused_meow");
    }
    checkWounds();
    woundHand.removeHint();
    if (!painArray.empty()) return woundHand.afterTouch();
    poseKitten("sad");
    callDustbin();
}

void Step7_WumbleCat::callDustbin() {
    child("dustbin").gotoAndPlay(2);
    playEffects("dustbin_appear");
}

void Step7_WumbleCat::dustbinCame() {
    showHint("drop_in_dustbin");
    arm("hitDustbin");
}

void Step7_WumbleCat::binCotton() {
    const std::string ball = dragObj.label();
    busy = true;
    putDown("hitDustbin");
    if (ball == "cottonBall") toolsArray.emplace_back("cottonBall1");
    removeToolsFromArray(ball);
    checkToolsArray(ball);
    pose("dustbin.dustbin1", 3);
    pose("dustbin.dustbin1.obj1.obj2", ball);
    child("dustbin.dustbin1.obj1").gotoAndPlay(2);
}

void Step7_WumbleCat::dustbinGone() {
    busy = false;
}

// The spray.

void Step7_WumbleCat::sprayFleas() {
    const std::string flea = firstTouched(fleaArray, "hit");
    if (flea.empty()) return;
    dragObj["obj1"].gotoAndStop(2);
    playEffects("spray");
    if (!wumble.isAt("look_down")) poseKitten("look_down");
    for (const auto& [first, second] : fleaPairs) {
        if (flea != first && flea != second) continue;
        removeFlea(first);
        removeFlea(second);
    }
    playEffects("germ_kill1");
    woundHand.removeHint();
    woundHand.afterTouch();
}

void Step7_WumbleCat::removeFlea(const std::string& flea) {
    wumble["wumble1.body"][flea].gotoAndPlay(2);
    std::erase(fleaArray, flea);
}

/// A sprayed flea has gone.
void Step7_WumbleCat::checkFlea() {
    stopSound(SOUND_SPRAY);
    if (!fleaArray.empty() || !holds("spray")) return;
    woundHand.removeHint();
    removeDragObject();
    child("spray").show();
    removeToolsFromArray("spray");
    checkToolsArray("spray");
}

// The powder.

void Step7_WumbleCat::armPowderSpots(bool armed) const {
    for (const std::string_view spot : powderSpots) child(spot).setTaps(armed, false);
}

bool Step7_WumbleCat::tappedPowderSpot() const {
    return powderCnt < sprinkles && ranges::count(powderSpots, str) > 0;
}

void Step7_WumbleCat::sprinkle() {
    ++powderCnt;
    poseKitten("look_down");
    child("hintArr").hide();
    hideHint();
    dragObj.hide();  // The puff has a tin of its own.
    powder1.moveTo(stage.pointer());
    powder1.show();
    powder1.gotoAndPlay(2);
    playEffects("drop_talc");

    powderSmoke = cloneAtPuff(powderSmoke, smokeOffset);
    powderSmoke.gotoAndPlay(2);
    for (const Clip& flower : cloneAtPuff(powderFlowers, flowersOffset).children()) flower.gotoAndPlay(2);
}

/// Each sprinkle has its own cloud and flowers, so that the earlier ones can play out.
Clip Step7_WumbleCat::cloneAtPuff(const Clip& source, Point offset) const {
    Clip copy = clip().addNew(source.className());
    copy.moveTo({powder1.x() + offset.x, powder1.y() + offset.y});
    return copy;
}

void Step7_WumbleCat::powderDone() {
    dragObj.show();
    powder1.hide();
    powder1.gotoAndStop(1);
    if (powderCnt < sprinkles) return showHint(drawFrom(podwerArray));
    armPowderSpots(false);
    removeDragObject();
    child("powder").show();
    removeToolsFromArray("powder");
    poseKitten("smell_powder");
}

/// The powder's job is over. A tool picked during the sniff ends it with its own job instead, unless it flies back
/// unused: then it ends once the hands are empty.
void Step7_WumbleCat::powderSniffed() {
    powderStepOwed = isCarrying() || !nextAction.empty();
    if (!powderStepOwed) checkToolsArray("powder");
}

}  // namespace wumble
