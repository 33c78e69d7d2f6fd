// The tray of tools, where each tap and move leads, and the dustbin and close-up that several tools use.

#include <utility>

#include "activities/home_treatment/first_aid.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

/// Each panel's tools, icon by icon. A tool's drag copy is named "D" and the tool.
constexpr std::string_view panels[2][4] = {{"tweezer", "thermometer", "cream", "bandAid"},
                                           {"brush", "bandage", "cottonBall", "towel"}};
constexpr std::string_view icons[] = {"icon1", "icon2", "icon3", "icon4"};

// The frames of a tool's picture in the tray: lying there, and gone while its "D" copy is carried.
constexpr int inPlace = 1;
constexpr int taken = 2;

// Where a missed thing flies back to. The thermometer and the bandage are both second in their
// panels, so one point serves the two.
constexpr Point secondIcon{731, 212};
constexpr Point rollInCloseUp{685, 275};
constexpr Point onPlate{178, 407};

/// The icon that shows the tool now.
Clip iconOf(const Clip& popup, std::string_view tool) {
    // A tool is known by the label on which the icon's "mc" stands, so this depends on
    // startCleaningWound having set the icons to the panel. A tool that no icon shows gives an
    // empty Clip.
    const auto* icon = ranges::find_if(icons, [&](std::string_view name) { return popup[name]["mc"].isAt(tool); });
    return icon == std::end(icons) ? Clip() : popup[*icon];
}

Clip checkMarkOf(const Clip& icon) {
    return icon[icon.name() + "Chk"];
}

}  // namespace

// The tray.

void Step4_WumbleCat::startCleaningWound() {
    poseTibby("normal");
    for (const std::string_view icon : icons) {
        // toolPannelCnt still counts the panels that came before: 0 shows frame 1, the first
        // panel, and 1 shows frame 2. It goes up when the tray has come in.
        toolsPopup[icon]["mc"].gotoAndStop(toolPannelCnt + 1);
        checkMarkOf(toolsPopup[icon]).gotoAndStop("blank");
    }
    toolsPopup.gotoAndPlay(2);
    playEffects("icon_appear");
}

void Step4_WumbleCat::toolsPopupCame() {
    // Takes panels[0] and leaves the count at 1, then panels[1] and leaves it at 2. While a tray
    // is up the count is therefore the panel's number, which is what isLocked, pickTool and
    // toolsPopupGone compare with 1.
    const auto& tools = panels[toolPannelCnt++];
    toolsArray.assign(std::begin(tools), std::end(tools));
    busy = false;
    kitten.isWaiting = false;
    tibby.isWaiting = true;
    toolHint.restart();
}

void Step4_WumbleCat::toolsPopupGone() {
    if (toolPannelCnt == 1) {
        startCleaningWound();
    } else {
        sayThanks();
    }
}

Clip Step4_WumbleCat::toolPicture(std::string_view tool) const {
    return iconOf(toolsPopup, tool)["mc"][tool];
}

bool Step4_WumbleCat::isToDo(std::string_view tool) const {
    // False for finished tools, which checkToolsArray erases, and for names that are no tools, so
    // onTap can pass whatever was tapped.
    return ranges::find(toolsArray, tool) != toolsArray.end();
}

/// In the first panel a story that has begun must be finished before another tool can be had.
bool Step4_WumbleCat::isLocked(std::string_view tool) const {
    if (toolPannelCnt != 1) return false;
    // With "h_Dcream" the cream alone is free. The whole string is compared, so a code that goes
    // on after the tool's name frees none.
    if (!nextAction.empty()) return nextAction != "h_D" + std::string(tool);
    // Once applyBandAidCnt has left 0 and until the band-aids are ticked off, the other tools are
    // locked. The band-aid itself stays free as long as a scratch is left.
    if (applyBandAidCnt == 0 || !isToDo("bandAid")) return false;
    return tool != "bandAid" || wounds.left("scratch").empty();
}

/// Locked tools fade and free ones wiggle. Between two band-aids nothing else tells the player what to tap.
void Step4_WumbleCat::showWhatCanBePicked() const {
    for (const std::string_view name : icons) {
        const Clip icon = toolsPopup[name];
        const std::string tool(icon["mc"].label());
        // A finished tool is not faded, even if isLocked holds for it; it merely stops wiggling
        // below.
        showActs(icon["mc"], !isToDo(tool) || !isLocked(tool));
        if (isToDo(tool) && !isLocked(tool) && !busy && !isCarrying()) {
            icon.play();
        } else {
            icon.gotoAndStop(1);
        }
    }
}

void Step4_WumbleCat::pickTool(const std::string& tool) {
    // A pick is guided when the first panel has a code in nextAction. The bubble then stays open
    // and Tibby goes on waiting, unless actProp finds the bubble on frame 1.
    const bool isGuided = toolPannelCnt == 1 && !nextAction.empty();
    kitten.rest();
    tibby.responseTime = 0;
    toolHint.stop();
    if (!isGuided) hintH.close();
    // Here the tap opens the panel and picks nothing up, so the picture must not be set to
    // "taken": the return comes before that.
    if (tool == "bandAid" && bandAidOption.isAt("bandAidStop1")) {
        openBandAidPanel();
        return;
    }

    if (isGuided) blink.stop();
    tibby.isWaiting = isGuided;
    toolPicture(tool).gotoAndStop(taken);
    attachDragObject(tool);
    // The guided tweezer goes straight to the close-up. actProp shows no hint for it while
    // nextAction is set; pawZoomIn gives "drop_tweezer" when the paw has come.
    if (isGuided && tool == "tweezer") {
        tibby.rest();
        openCloseUp("Dtweezer");
    }
}

void Step4_WumbleCat::attachDragObject(const std::string& thing) {
    stopSparkle();
    playEffects("click");
    carry(child("D" + thing));
    actProp(thing);
}

/// Shows what to do with the thing that has just been picked.
void Step4_WumbleCat::actProp(std::string_view thing) {
    poseTibby("normal");
    tibby.responseTime = 0;
    if (thing == "biscuit") {
        tibby.isWaiting = true;
        showHint("drop_treat");
    } else if (thing == "tweezer") {
        if (nextAction.empty()) showHint("drop_tweezer1");
    } else if (thing == "thermometer") {
        showHint("drop_thermometer");
    } else if (thing == "bandage") {
        showHint("drop_bandage");
    } else if (thing == "towel") {
        // The flag comes first, because checkWounds is what puts the glow on the dirt.
        wounds.dirtGlows = true;
        wounds.checkWounds();
    } else {
        if (thing == "bandAid") dragObject.gotoAndStop(wounds.bandAidLabel);
        if (thing == "cottonBall") showHint("show_wound1");
        woundHand.afterPick();
    }
    // This comes last, so it overrides the waiting that a guided pick or the biscuit has set.
    if (hintH.clip.frame() == 1) tibby.isWaiting = false;
}

/// Empties the hands and shows the tool in its place again.
void Step4_WumbleCat::putBack(std::string_view tool) {
    removeDragObject();
    // The band-aid's picture returns to the frame of its design, the others to frame 1.
    toolPicture(tool).gotoAndStop(tool == "bandAid" ? Frame(wounds.bandAidLabel) : Frame(inPlace));
}

/// Ticks a finished tool off. The last one sends the tray away.
void Step4_WumbleCat::checkToolsArray(std::string_view tool) {
    putBack(tool);
    checkMarkOf(iconOf(toolsPopup, tool)).gotoAndStop("check");
    playEffects("activity_completed");
    std::erase(toolsArray, tool);
    tibby.rest();
    // The erase must come before this test. After the last tool the input stays blocked until
    // toolsPopupCame; otherwise this also lifts the block that a closing step, such as bandageDone
    // or dropInDustbin, has set.
    busy = toolsArray.empty();
    if (busy) {
        toolsPopup.gotoAndPlay("toolPlay2");
    } else {
        toolHint.restart();
    }
}

// Taps and moves.

void Step4_WumbleCat::onTap() {
    // The order matters: an open panel takes every tap, then the close-up does, and the tray, the
    // band-aids and the treat come after them.
    if (openPanel()) {
        tapOnPanel();
    } else if (pawZoom.isAt("pawStop2")) {
        if (str == "bandage1") pickRoll();
        if (str == "pawClose") leaveCloseUp();
    } else if (isToDo(str) && tapped.isWithin(toolsPopup)) {
        if (!isLocked(str)) pickTool(str);
    } else if (wounds.bandAids.contains(str) && canPeel) {
        peelBandAid();
    } else if (tapped == biscuit && treatActs()) {
        tapTreat();
    }
}

void Step4_WumbleCat::onDrop() {
    // Tested first, because the tweezer, band-aid or cotton ball now bound for the dustbin would
    // otherwise be caught by a branch of its own below.
    if (hand.isAt("drop_in_dustbin")) {
        if (isOver("hitDustbin")) dropInDustbin();
    } else if (isCarrying("Dthermometer")) {
        if (isOver("hitMouth")) offerThermometer();
    } else if (isCarrying("DbandAid")) {
        if (str.starts_with("scratch") && wounds.has(str)) stickBandAid();
    } else if (isCarrying("Dbandage")) {
        // The bandage is dropped twice. The first drop, on the kitten, opens the close-up and
        // empties the hand; pickRoll fills it again for the second, which wraps the paw.
        if (pawZoom.isAt("pawStop1") && isOver("hitBandage")) layBandageOnPaw();
        if (pawZoom.isAt("pawStop2") && isOver("hitBandage1")) wrapPaw();
    } else if (isCarrying("Dtweezer")) {
        if (pawZoom.isAt("pawStop2") && nextAction.starts_with("h_Dtweezer") && isOver(bigThorn())) pullThorn();
    } else if (isCarrying(Dbiscuit)) {
        // Frame 2 is the empty spoon. A full one goes to the mouth, an empty one back to the treat
        // for more.
        const bool isSpoonEmpty = Dbiscuit.find("spoon").frame() == 2;
        if (!isSpoonEmpty && isOver("hitMouth")) feedTreat();
        if (isSpoonEmpty && isOver(biscuit)) refillSpoon();
    }
}

void Step4_WumbleCat::onRub(const Event& event) {
    if (busy || isReturning()) return;
    const std::string spot = event.target.name();
    if (isCarrying("Dtweezer")) {
        if (pawZoom.isAt("pawStop1") && dragObject.overlaps(wounds.clipOf("thorn"))) touchThorn();
    } else if (isCarrying("Dcream")) {
        rubCream();
    } else if (isCarrying("DcottonBall")) {
        if (spot == "wound1" && wounds.has(spot)) rubGraze();
    } else if (isCarrying("Dbandage")) {
        // Moves go on arriving while the finger is on the paw. Once touchSorePaw has set its flag,
        // they don't start the crying again.
        if (spot == "jakhma" && !sorePawTouched && pawZoom.isAt("pawStop1")) touchSorePaw();
    } else if (isCarrying("Dbrush")) {
        sweepBrush();
    } else if (isCarrying("Dtowel")) {
        // A spot already wiped is passed over, so further moves across it can't tick the towel off
        // a second time.
        if (spot.starts_with("dirt") && wounds.has(spot)) wipeDirt(spot);
    }
}

/// Only the thermometer, the bandage and a biscuit fly back. The other tools and the spoon stay on the finger.
void Step4_WumbleCat::onMiss() {
    if (isCarrying("Dthermometer") || isCarrying("Dbandage")) {
        returnItem(pawZoom.isAt("pawStop2") ? rollInCloseUp : secondIcon);
    } else if (isCarrying(Dbiscuit) && !Dbiscuit.find("spoon")) {
        returnItem(onPlate);
    } else {
        return;
    }
    hideHint();
    poseTibby("normal");
    tibby.rest();
}

void Step4_WumbleCat::onReturned() {
    if (isCarrying(Dbiscuit)) {
        biscuit.gotoAndStop(biscuitLabel);
        showHint("pick_treat");
    } else if (pawZoom.isAt("pawStop2")) {
        pawZoom["zoom1.bandage1"].show();
    } else {
        toolPicture(isCarrying("Dbandage") ? "bandage" : "thermometer").gotoAndStop(inPlace);
    }
    // In the middle of a story the kitten keeps waiting and the tray's hint stays off.
    if (!nextAction.empty()) return;
    kitten.isWaiting = false;
    toolHint.restart();
}

/// What every drop that fits begins with.
void Step4_WumbleCat::putDown() {
    hideHint();
    tibby.rest();
    removeDragObject();
}

/// The first cut or leaf whose area the carried tool's working end touches, or "".
std::string Step4_WumbleCat::spotUnderTool(std::string_view kind) const {
    // Spots are tried in the order of their numbers. If leaf2 and leaf3 are both touched, leaf2 is
    // returned, and leaf3 can follow once leaf2 is healed. The area is the activity's own child of
    // that name, not the clip on the kitten.
    for (const std::string& spot : wounds.left(kind)) {
        if (dragObject["hit"].overlaps(child(spot))) return spot;
    }
    return {};
}

/// The hand moves on to another spot, unless the player gets there first.
void Step4_WumbleCat::spotTreated(std::string_view spot) {
    // Healing comes first, since checkWounds draws what the record says.
    wounds.heal(spot);
    wounds.checkWounds();
    woundHand.removeHint();
    woundHand.afterTouch();
}

// The dustbin.

void Step4_WumbleCat::dustbinCame() {
    busy = false;
    showHint("drop_in_dustbin");
}

void Step4_WumbleCat::dropInDustbin() {
    // Worked out before putDown, which empties the hand that isCarrying asks about. The tweezer
    // gives "thorn", since the tool itself is kept.
    rubbish = isCarrying("Dtweezer") ? "thorn" : isCarrying("DbandAid") ? "bandAid" : "cottonBall";
    busy = true;
    putDown();
    poseTibby("normal");
    if (rubbish != "thorn") poseKitten("sad");

    dustbin["dustbin1"].gotoAndStop(3);
    const Clip falling = dustbin["dustbin1.obj1"];
    falling["obj2"].gotoAndStop(rubbish);
    if (rubbish == "bandAid") {
        falling["obj2.b1"].gotoAndStop(wounds.bandAidLabel);
        bandAidTimer.start();
    } else {
        // The tweezer and the cotton ball show in the tray again at once, while a band-aid starts
        // its timer instead.
        putBack(rubbish == "thorn" ? "tweezer" : "cottonBall");
    }
    falling.gotoAndPlay(2);
}

void Step4_WumbleCat::garbageDropped() {
    // The thorn's story goes on from here, through the close-up's exit to thornDone; the other two
    // wait for dustbinGone.
    if (rubbish == "thorn") pawZoom.gotoAndPlay("pawPlay2");
}

void Step4_WumbleCat::dustbinGone() {
    if (rubbish == "bandAid") bandAidBinned();
    if (rubbish == "cottonBall") checkToolsArray("cottonBall");
}

// The paw close-up.

void Step4_WumbleCat::openCloseUp(std::string_view view) {
    // Blocks the input until pawZoomIn. checkWounds runs last, so that healed wounds are hidden in
    // the view just set.
    busy = true;
    pawZoom.gotoAndPlay(2);
    pawZoom["zoom1"].gotoAndStop(view);
    wounds.checkWounds();
}

void Step4_WumbleCat::pawZoomIn() {
    busy = false;
    showHint(pawZoom["zoom1"].isAt("Dbandage") ? "pick_bandage1" : "drop_tweezer");
}

void Step4_WumbleCat::pawZoomOut() {
    pawZoom.gotoAndStop(1);
    // There are three ways out: the player closed it, the paw is wrapped, or the thorn is gone.
    // The exchange clears the flag, so the next exit isn't taken for a closing. A closed close-up
    // puts the bandage back without ticking it off, so it is still to do.
    if (std::exchange(pawClosed, false)) {
        busy = false;
        putBack("bandage");
    } else if (pawZoom["zoom1"].isAt("Dbandage")) {
        pawWrapped();
    } else {
        thornDone();
    }
}

}  // namespace wumble
