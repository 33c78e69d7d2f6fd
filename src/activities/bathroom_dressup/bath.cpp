// The bath's set-up, its input, its hints and what all its steps share.

#include "activities/bathroom_dressup/bath.h"

#include "platform/display/ranges.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

// A sound that can be cut short has two keys: "dryer" plays SOUND_DRYER and "stopDryer" stops that
// same sound.
constexpr SoundKey soundKeys[] = {
    plays("shock", SOUND_SHOCK),
    plays("appear", SOUND_APPEAR),
    stops("stopAppear", SOUND_APPEAR),
    plays("star_appear", SOUND_STAR_APPEAR),
    plays("pawScrubber", SOUND_PAW_SCRUBBER),
    plays("wumble_angry", SOUND_ANGRY_F),
    plays("laugh_wumble", SOUND_WUMBLE_LAUGH),
    plays("no_wumble", SOUND_WUMBLE_NO),
    plays("wumble_relax", SOUND_WUMBLE_RELAX),
    plays("eat", SOUND_PET_EAT),
    stops("stopEat", SOUND_PET_EAT),
    plays("sneeze", SOUND_SNEEZE),
    plays("throwTowel", SOUND_THROW_TOWEL),
    plays("wiggle", SOUND_WIGGLE),
    plays("laugh_katy", SOUND_KATY_LAUGH),
    plays("ball1", SOUND_BALL1),
    plays("ball2", SOUND_BALL2),
    plays("knock", SOUND_KNOCK),
    plays("dropInDustibin", SOUND_DROP_IN_DUSTBIN),
    plays("doorOpen", SOUND_DOOR_OPEN),
    plays("doorClose", SOUND_DOOR_CLOSE),
    plays("splash", SOUND_SPLASH),
    plays("dryer", SOUND_DRYER),
    stops("stopDryer", SOUND_DRYER),
    plays("comb", SOUND_COMB),
    stops("stopComb", SOUND_COMB),
    plays("shower", SOUND_SHOWER),
    stops("stopShower", SOUND_SHOWER),
    plays("nailCut", SOUND_NAIL_CUTTING),
    plays("waterDrain", SOUND_WATER_DRAIN),
    stops("stopWaterDrain", SOUND_WATER_DRAIN),
    plays("bubbles", SOUND_BUBBLES),
    stops("stopBubbles", SOUND_BUBBLES),
    plays("shampooDrop", SOUND_SHAMPOO_DROP),
    plays("flower", SOUND_FLOWER),
    plays("objDisappear", SOUND_OBJ_DISAPPEAR),
    plays("activityDone", SOUND_ACTIVITY_DONE),
    plays("zoomInSound", SOUND_ICON_APPEAR),
    plays("scrubberCompleted", SOUND_SCRUBBER_COMPLETED),
};

/// What the bubble unlocks when it opens with a code, and where the hint hand then points. A prop that the hand
/// does not point at has a child `look`, which beckons.
struct Unlock {
    std::string_view code;
    std::string_view prop;
    // Empty for a prop that beckons by itself; actHintH tests for that before it calls showHint.
    std::string_view gesture;
};

// A prop may stand here under two codes, because it serves two steps. With "fr_scrubber" the
// kitten refuses the scrubber in touchKitten; with "h_Dscrubber" pickTool takes the same prop to
// the close-up.
constexpr Unlock unlocks[] = {
    {"h_Dbandage", "bandage", "pick_bandage"},
    {"h_Dwumble1", "wumble"},
    {"fr_scrubber", "scrubber"},
    {"k_Dball", "ball"},
    {"h_Dscrubber", "scrubber"},
    {"fr_shampoo", "liquidSoap"},
    {"h_Dtap", "tap", "click_tap"},
    {"h_Dtowel", "towel", "towel"},
    {"fr_towel2", "towel2", "towel2"},
    {"fr_dryer", "hairDryer"},
    {"fr_comb1", "hairBrush"},
    {"h_DhairBrush1", "hairBrush"},
    {"fr_powder", "powder"},
    {"fr_nailCutter1", "nailCutter"},
    {"h_Dtoy", "toy"},
    {"h_DnailCutter", "nailCutter"},
};

// A tap on one of these goes to pickTool. The shower is missing because it is never carried: onTap
// handles it in branches of its own, and restrictPick locks it separately.
constexpr std::string_view shelfTools[] = {"scrubber",  "liquidSoap", "towel",  "towel2",
                                           "hairDryer", "hairBrush",  "powder", "nailCutter"};
constexpr std::string_view furParts[] = {"face",     "body",      "leftArm", "rightArm",
                                         "leftHand", "rightHand", "leftLeg", "rightLeg"};

}  // namespace

Bath::Step8_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step8_WumbleCat", .firstActionDelay = 3, .soundKeys = soundKeys}) {
    pose("door", "shut");
    putAway({"bathtub.wumble1", "baby", "ball", "toy", "soap1", "soap2", "soap3", "powder1", "powderSmoke",
             "powderFlowers", "hintArr"});
    // restrictPick does not cover these two, so they are locked by hand. All of them stay locked
    // until actHintH arms the one that a code unlocks.
    disarm({"wumble", "bandage"});
    restrictPick();
}

void Bath::begin() {
    currentBaby = child("baby");
    // Katy's inner clip stands still from here until decideFirstAction plays it.
    katy["katy2"].stop();
}

void Bath::decideFirstAction() {
    katy["katy2"].play();
}

void Bath::onTick() {
    // afterWait starts out null, so a running wait has to be tested for first. after() sets the
    // step before it restarts the count.
    if (wait.isRunning() && wait.elapsed(waitTicks)) (this->*afterWait)();
}

// Input.

void Bath::onTap() {
    // Down to the shelf tools, a branch needs both the tapped name and the right moment, so one
    // name can mean two things: "wumble1" splashes while the bubble asks "fr_clickMe", but opens
    // the close-up when nextAction is "remove_hairBrush".
    if (str == "door" && hand.isAt("onDoor")) {
        openDoor();
    } else if (str == "bandage" && hintH.asks("h_Dbandage")) {
        pickBandage();
    } else if (str == "wumble" && hintH.asks("h_Dwumble1")) {
        pickKitten();
    } else if (str == "wumble1" && hintH.asks("fr_clickMe")) {
        splash();
    } else if (str == "wumble1" && nextAction == "remove_hairBrush" && currentWumble.isAt("hairBrush_tense")) {
        openCloseUp("hairBrush");
    } else if ((str == "ball" && nextAction == "k_Dball") || (str == "toy" && nextAction == "h_Dtoy")) {
        takeReturnable(str);
        // The ball gets no such hint. If the toy goes back to its place, onReturned hides the hand
        // again.
        if (str == "toy") showHint("drop_on_wumble");
    } else if (str == "shower" && nextAction == "fr_shower1" && hand.isAt("click_fr_shower1")) {
        runShower();
    } else if (str == "shower" && nextAction == "fr_shower2" && hand.isAt("click_fr_shower2")) {
        rinseFoam();
    } else if (str == "tap" && hintH.asks("h_Dtap")) {
        drainTub();
    } else if (str == "katy" && nextAction == "fr_pickTowel" && hand.isAt("pickTowel")) {
        takeTowelFromKaty();
    } else if (str == "giftBox" && giftBox.isAt("end") && hintH.asks("click_gift")) {
        openGift();
    } else if (ranges::count(shelfTools, str) > 0) {
        pickTool();
    } else {
        tapOnPanels();
    }
}

void Bath::afterTick() {
    spotHand.tick();
    // The fur is set anew after each tick, so a step only has to change hairLabel and the kitten
    // follows without a further call.
    checkHair();
    showActs(plate, plateActs());
}

void Bath::tapOnPanels() {
    if (str == "hitPlate" && plateActs()) {
        // An empty bLabel means that no biscuit is chosen yet, so the plate opens the panel. Once
        // it holds "b3", for example, a tap on the same plate picks the biscuit up.
        if (bLabel.empty()) {
            openBiscuitPanel();
        } else {
            pickBiscuit();
        }
    } else if (bZoom.isAt("biscuitStop2")) {
        if (str == "bClose") {
            bZoom.gotoAndPlay("biscuitPlay2");
        } else if (plate["plate1"].hasLabel(str)) {
            // Here the tapped name must also be a label of "plate1", so a tap on anything else in
            // the panel does nothing.
            chooseBiscuit();
        }
    } else if (showsTangle()) {
        if (str == "comb") pullAtTangle();
        if (str == "BtnZoomClose") leaveTangle();
    }
}

void Bath::pickTool() {
    // Only a tool that stands on its first frame can be picked; in any other pose the tap is
    // dropped.
    if (tapped.frame() != 1) return;
    if (str == "towel2") {
        pickSecondTowel();
        return;
    }
    if (str == "liquidSoap") {
        // The soap can go back to its place, so it takes this way and skips the hiding below. The
        // spots shown here vanish again in onMiss when the soap returns.
        takeReturnable(str);
        showSoapSpots(true);
        return;
    }

    // The drag copy now stands for the tool, which would otherwise be seen twice. finishTool shows
    // the one on the shelf again.
    tapped.hide();
    take(str);
    if (nextAction == "h_Dscrubber" || nextAction == "h_DnailCutter") {
        // Both steps go on in the close-up, so the bubble and Tibby's pose are cleared first. The
        // view bears the name of the tool, which is still in str.
        closeStep();
        currentBaby.gotoAndStop("normal");
        openCloseUp(str);
    } else if (nextAction == "h_DhairBrush1") {
        child("hintArr").show();
        child("hintArr").gotoAndPlay(2);
    } else if (str == "hairDryer") {
        hintH.clip["hint"].gotoAndStop("h_move_dryer");
        showHint("rub_dryer");
    } else if (str == "towel") {
        hideHint();
    } else {
        // What is left, such as the powder, or the scrubber at "fr_scrubber", is meant for the
        // kitten herself.
        showHint("drop_on_wumble");
    }
}

void Bath::onDrop() {
    if (holds("bandage") && isOver("hitDustbin")) {
        throwBandageAway();
    } else if (isCarrying("Dwumble") && isOver("hitTub")) {
        putKittenInTub();
    } else if (nextAction == "h_Dtreat1" && isOver("hitMouth")) {
        feedKitten();
    } else if (holds("ball") && hintH.asks("k_Dball") && isOver(katy)) {
        giveBallToKaty();
    } else if (holds("liquidSoap")) {
        dropSoap();
    } else if (holds("towel1") && isOver("hitKeepTowel")) {
        hangTowelUp();
    } else if (holds("hairBrush") && nextAction == "fr_comb1" && isOver(currentWumble)) {
        stickBrush();
    } else if (holds("powder") && isOver(currentWumble)) {
        puffPowder();
    } else if (holds("toy") && isOver(currentWumble)) {
        giveToy();
    } else if (holds("nailCutter") && nextAction == "h_DnailCutter") {
        cutNail();
    } else {
        // A finger that follows the hint hand brings the thing there without a single move.
        touchKitten();
    }
}

void Bath::onMiss() {
    Activity::onMiss();
    // Asked after the base class has dealt with the miss: the spots stay as long as the soap is
    // not on its way back.
    if (holds("liquidSoap") && isReturning()) showSoapSpots(false);
}

void Bath::onReturned() {
    Activity::onReturned();
    hideHint();  // It showed where the toy goes, and a tap there would now do nothing.
}

void Bath::onRub(const Event& event) {
    if (holds("hairDryer")) {
        blowDry();
    } else if (holds("hairBrush") && nextAction == "h_DhairBrush1") {
        if (isOver("hitComb")) brush();
    } else if (holds("scrubber") && nextAction == "h_Dscrubber") {
        scrub(event.target);
    } else if (holds("towel2")) {
        wipe(event.target);
    } else if (isCarrying()) {
        // Tools whose step does not match end up here. The scrubber at "fr_scrubber" fails the
        // test for "h_Dscrubber" above and so reaches touchKitten, where it is refused.
        touchKitten();
    } else if (hintH.asks("h_move_hand")) {
        // Only an empty hand gets this far, since the branch above takes everything that is
        // carried.
        rubFoam();
    }
}

/// The three things that the kitten answers as soon as they touch her.
void Bath::touchKitten() {
    if (holds("scrubber") && nextAction == "fr_scrubber" && dragObj.overlaps(currentWumble)) {
        refuseScrubber();
    } else if (holds("nailCutter") && nextAction == "fr_nailCutter1" && isOver(currentWumble)) {
        refuseNailCutter();
    } else if (holds("towel") && isOver(currentWumble["wumble2.face"])) {
        coverFace();
    }
}

void Bath::onBackPressed_Step() {
    // Does the same as a tap on "bClose", and only while the panel stands open.
    if (bZoom.isAt("biscuitStop2")) bZoom.gotoAndPlay("biscuitPlay2");
}

// Carrying. One drag copy shows every thing but the kitten.

/// Hangs the thing on the finger, where it stays after a miss.
void Bath::hold(std::string_view thing) {
    // The frame of the copy is also the record of what is held: holds() compares it with a name,
    // so it must be set for each new thing.
    dragObj.gotoAndStop(thing);
    carry(dragObj);
}

void Bath::take(std::string_view thing) {
    playEffects("click");
    hold(thing);
}

void Bath::takeReturnable(std::string_view prop) {
    dragObj.gotoAndStop(prop);
    pickUp(dragObj, child(prop));
}

/// Empties the hands, but leaves the thing in sight until the kitten's pose takes it over.
void Bath::leaveCopyAt(Point place) {
    // The carrying ends first, so that the copy stays at the place it is moved to.
    removeDragObject();
    dragObj.moveTo(place);
}

// Steps.

void Bath::restrictPick() const {
    const auto lock = [this](std::string_view prop) {
        disarm(prop);
        // Not every prop has a `look`, so the result of find is tested. This undoes the beckoning
        // that actHintH starts.
        if (const Clip look = child(prop).find("look")) look.gotoAndStop("still");
    };
    for (const std::string_view tool : shelfTools) lock(tool);
    for (const std::string_view prop : {"ball", "toy", "shower"}) lock(prop);
}

/// Puts a tool back on its shelf, ticked off.
void Bath::finishTool(std::string_view tool) {
    removeDragObject();
    child(tool).show();
    disarm(tool);
    pose(tool, "activityDone");
    playEffects("activityDone");
}

void Bath::ask(std::string_view code) {
    // Impatience rests while the question is on its way; actHintH wakes it for codes that begin
    // with "h_" or "fr_".
    tibby.rest();
    // This is the ask of Activity with two arguments. The using-declaration in the class keeps it
    // visible beside this one.
    ask(hintH, code);
}

void Bath::askForTool(std::string_view code) {
    busy = false;
    // Locking comes before asking, because the question leads to actHintH, which arms the one prop
    // that is wanted. The other way round, that prop could be locked again.
    restrictPick();
    ask(code);
}

void Bath::actHintH() {
    // "k_Dball" has neither prefix, so it leaves busy and Tibby's patience alone, but it still
    // arms the ball through the table below.
    if (nextAction.starts_with("h_") || nextAction.starts_with("fr_")) {
        tibby.expect();
        busy = false;
    }
    // Foam is rubbed with the bare hand, so this code has no entry in unlocks and the method ends
    // at the null test below.
    if (nextAction == "h_move_hand") {
        markFoamPatches();
        spotHand.afterPick();
    }
    const Unlock* unlock = stepAskedFor(unlocks);
    if (!unlock) return;
    arm(unlock->prop);
    if (!unlock->gesture.empty()) showHint(unlock->gesture);
    if (const Clip look = child(unlock->prop).find("look")) look.gotoAndStop("beckon");
}

/// The player has done what was asked.
void Bath::closeStep() {
    hideHint();
    hintH.close();
    tibby.rest();
}

void Bath::after(int ticks, Beat then) {
    // There is room for one wait only: a second call before the first has run out replaces its
    // step, which is then never taken.
    waitTicks = ticks;
    afterWait = then;
    wait.restart();
}

// Laughs.

void Bath::tibbyLaughs(std::string_view label, Beat then, int ticks) {
    currentBaby.gotoAndStop(label);
    // Kept aside because holdLaugh is given laughEnded, which calls this step in turn. It is
    // called without a test, so it must not be null.
    afterLaugh = then;
    holdLaugh(ticks, &Bath::laughEnded);
}

void Bath::laughEnded() {
    // The pose is reset before the next step runs, so that a pose set by that step is not
    // overwritten.
    currentBaby.gotoAndStop("normal");
    (this->*afterLaugh)();
}

void Bath::allLaugh() {
    for (const std::string_view key : {"laugh", "laugh_wumble", "laugh_katy"}) playEffects(key);
}

void Bath::calmCats() const {
    currentWumble.gotoAndStop("normal");
    katy.gotoAndStop("normal");
}

void Bath::checkHair() const {
    const Clip kitten = currentWumble["wumble2"];
    for (const std::string_view part : furParts) kitten[part].gotoAndStop(hairLabel);
}

}  // namespace wumble
