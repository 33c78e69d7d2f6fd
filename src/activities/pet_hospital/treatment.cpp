// The treatment room's input, its list of jobs and its hints.

#include "activities/pet_hospital/treatment.h"

#include "platform/display/ranges.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {
    plays("bandageWrap", SOUND_BANDAGE_WRAP),
    plays("dustbin_appear", SOUND_DUSTBIN_APPEAR),
    plays("germ_kill1", SOUND_GERM_KILL1),
    plays("drop_in_dustbin", SOUND_DROP_IN_DUSTBIN),
    plays("scan", SOUND_SCAN),
    plays("spray", SOUND_SPRAY),
    plays("wrong_object", SOUND_WRONG_OBJECT),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("activity_completed", SOUND_ACT_COMPLETED),
    plays("drop_bones", SOUND_DROP_BONES),
    plays("drop_talc", SOUND_DROP_TALC),
    plays("fracture_found", SOUND_FRACTURE_FOUND),
    plays("wumble_angry", SOUND_ANGRY_F),
    plays("wumble_laugh", SOUND_WUMBLE_LAUGH),
    plays("wumble_sob", SOUND_WUMBLE_SOB),
    plays("wumble_eat", SOUND_CAT_EAT),
    plays("wumble_smell", SOUND_CAT_SMELL),
    plays("wumble_confused_meow", SOUND_CONFUSED_MEOW_F),
    plays("wumble_yumm", SOUND_YUMM),
};

constexpr int ticksToToolBubble = 84;
constexpr int ticksToXRay = 6;

bool isListed(const std::vector<std::string>& names, const std::string& name) {
    return ranges::find(names, name) != names.end();
}

}  // namespace

Step7_WumbleCat::Step7_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step7_WumbleCat", .soundKeys = soundKeys}) {
    pose("bandageChk", "uncheck");
    kitten.afterStep = [this] { checkWounds(); };
    kitten.faceKeptClear = false;
}

void Step7_WumbleCat::begin() {
    poseKitten("sad");
    kitten.expect();
}

void Step7_WumbleCat::decideFirstAction() {
    toolBubbleWait.restart();
}

void Step7_WumbleCat::onTick() {
    if (zoomWait.elapsed(ticksToXRay)) showXRay();
}

void Step7_WumbleCat::afterTick() {
    if (toolBubbleWait.elapsed(ticksToToolBubble)) showRandomHint();
    woundHand.tick();
    if (powderStepOwed && !isCarrying()) {
        powderStepOwed = false;
        // The tool has come back unused, and the kitten still stands as she sniffed.
        if (nextAction.empty() && wumble.isAt("smell_powder")) checkToolsArray("powder");
    }
    offerTools();
    showWhereBonesGo();
}

void Step7_WumbleCat::onDrop() {
    if (holds("powder") && tappedPowderSpot()) {
        sprinkle();
    } else if (dragObj.labelContains("cottonBall") && hand.isAt("drop_in_dustbin") &&
               dragObj.overlaps(child("hitDustbin"))) {
        binCotton();
    } else if (dragObj.labelContains("bone") && dragObj.overlaps(slotOf(dragObj.label()))) {
        placeBone();
    } else if (dragObj.labelContains("bandage") && isOver("hitBandage")) {
        layBandage();
    } else if (holds("syrup") && isOver("hitMouth")) {
        giveSyrup();
    } else if (dragObj.labelContains("treat") && isOver("hitMouth")) {
        feedTreat();
    }
}

// The syrup and what comes from the plate or a close-up fly back. The other tools stay on the finger until used.
void Step7_WumbleCat::onMiss() {
    if (holds("syrup") || holds("bandage1") || dragObj.labelContains("bone") || dragObj.labelContains("treat")) {
        hideHint();
        Activity::onMiss();
    } else if (holds("xRay")) {
        abc.moveTo(dragObj.position());  // A finger's tap moves the scanner without a move event.
    }
}

void Step7_WumbleCat::onReturned() {
    Activity::onReturned();
    if (holds("syrup") && nextAction == "h_Dsyrup") showHint("pick_syrup");
    if (targetObject == treat) treat.prevFrame();
    kitten.expect();
}

void Step7_WumbleCat::onTap() {
    const bool puzzleIsOpen = xRayZoom.isAt("xrayStop2");
    if (mayPick(str)) {
        pickTool(str);
    } else if (str == "bandageChk" && tapped.isAt("uncheck")) {
        playEffects("wrong_object");
    } else if (str == "bandage1" || (puzzleIsOpen && isListed(boneArray, str))) {
        attachDragObject(tapped);
    } else if (str == "rightPaw" && puzzleIsOpen && !busy) {
        replayBoneTray();
    } else if (str == "xRayClose" && puzzleIsOpen) {
        closeXRay();
    } else if (str == "bandageClose" && pawZoom.isAt("pawStop2")) {
        closePaw();
    } else if (str == "treatClose" && treatOption.isAt("treatStop2")) {
        closeTreats();
    } else if (str == "treat" && hint.canAct() && wantsTreat()) {
        tapPlate();
    } else if (tapped.isWithin(treatOption) && treat.hasLabel(str) && wantsTreat()) {
        chooseTreat();
    }
}

void Step7_WumbleCat::onRub(const Event& /*event*/) {
    if (busy) return;
    if (holds("cottonBall")) {
        cleanWound();
    } else if (holds("spray")) {
        sprayFleas();
    } else if (holds("cottonBall1")) {
        soothePain();
    } else if (holds("xRay")) {
        sweepScanner();
    }
}

void Step7_WumbleCat::onBackPressed_Step() {
    // It would throw away a puzzle that has just been solved. The screen state stays the panel's until that has
    // gone, so that a double press does not leave the level.
    if (busy) return;
    if (treatOption.isAt("treatStop2")) {
        closeTreats();
    } else if (xRayZoom.isAt("xrayStop2")) {
        closeXRay();
    } else if (pawZoom.isAt("pawStop2")) {
        closePaw();
    }
}

bool Step7_WumbleCat::mayPick(const std::string& tool) const {
    return isListed(toolsArray, tool) && (nextAction.empty() || nextAction == "h_D" + tool);
}

/// The tools that a tap would pick hop on their shelves: the bubble is slow to come, and after a mishap it does not.
void Step7_WumbleCat::offerTools() const {
    const bool mayChoose = !busy && !isCarrying();
    for (const std::string& tool : toolsArray) pose(tool, mayChoose && mayPick(tool) ? "beckon" : "still");
}

void Step7_WumbleCat::pickTool(const std::string& tool) {
    toolBubbleWait.stop();
    hint.close();
    kitten.rest();
    attachDragObject(child(tool));
    offerTools();
}

void Step7_WumbleCat::attachDragObject(const Clip& source) {
    dragObj.gotoAndStop(source.name());
    pickUp(dragObj, source);
    actProp();
}

/// Prepares the place where the thing just picked is used.
void Step7_WumbleCat::actProp() {
    if (dragObj.labelContains("cottonBall") || holds("spray")) {
        woundHand.afterPick();
    } else if (dragObj.labelContains("bandage")) {
        arm("hitBandage");
        showHint("drop_bandage");
    } else if (holds("powder")) {
        armPowderSpots(true);
        child("hintArr").show();
        showHint("drop_powder1");
    } else if (holds("syrup")) {
        arm("hitMouth");
        showHint("drop_syrup");
    } else if (holds("xRay")) {
        startScan();
    }
}

void Step7_WumbleCat::putDown(std::string_view area) {
    disarm(area);
    endStep();
}

/// By its button or the back key.
void Step7_WumbleCat::closePanel(const Clip& panel, std::string_view label) {
    busy = true;
    playEffects("click");
    hideHint();
    panel.gotoAndPlay(label);
}

void Step7_WumbleCat::removeToolsFromArray(const std::string& tool) {
    std::erase(toolsArray, tool);
    // The two cotton balls share the second one's box.
    if (const Clip box = clip().find(tool + "Chk")) {
        box.gotoAndStop("check");
        playEffects("activity_completed");
    }
}

/// After a job: on to the last treat, or back to the free choice of tools.
void Step7_WumbleCat::checkToolsArray(std::string_view tool) {
    stopSound(SOUND_WUMBLE_SOB);
    if (toolsArray.empty()) return offerTreat("h_Dtreat1");
    if (tool == "xRay") return;  // The bandage must follow.
    kitten.expect();
    poseKitten("sad");
    toolBubbleWait.restart();
}

void Step7_WumbleCat::showRandomHint() {
    // A tool picked in the stage's first moments is in use by now, and its job may need the bubble for a treat.
    if (isCarrying() || !nextAction.empty()) return;
    Names tools = toolsArray;
    hint.open("h_D" + drawFrom(tools));
}

void Step7_WumbleCat::actHintF() {
    if (nextAction == "h_Dtreat1") kitten.expect();
    if (nextAction == "h_Dtreat") showHint("pick_treat");
}

/// Takes one name out of a list that is not empty, at random.
std::string Step7_WumbleCat::drawFrom(Names& names) {
    const auto place = names.begin() + stage.random.below(static_cast<int>(names.size()));
    std::string name = *place;
    names.erase(place);
    return name;
}

}  // namespace wumble
