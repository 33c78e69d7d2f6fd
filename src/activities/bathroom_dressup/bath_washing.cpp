// The two showers with the soap between them, the drain and the two towels.

#include <algorithm>

#include "activities/bathroom_dressup/bath.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

// Pairs the area over which the bottle must be held with the clip of the drop that then falls
// there.
struct SoapSpot {
    std::string_view area;
    std::string_view drop;
};
constexpr SoapSpot soapSpots[] = {{"hitSoap1", "soap1"}, {"hitSoap2", "soap2"}, {"hitSoap3", "soap3"}};

/// A patch of foam in the tub, and the drop of soap from which it is rubbed up.
struct Foam {
    std::string_view bubble;
    std::string_view drop;
};
constexpr Foam foam[] = {
    {"bubble1", "soap2"}, {"bubble2", "soap3"}, {"bubble3", "soap3"}, {"bubble4", "soap2"}, {"bubble5", "soap1"},
};

// These run together from foamComplete until drainTub. Katy jumps at the first of them.
constexpr std::string_view risingBubbles[] = {"bubbleAnim1", "bubbleAnim2", "bubbleAnim3"};
constexpr Point towelAtKitten{370, 270};
/// Where the kitten is wet after her shower.
constexpr std::string_view waterSpotsOnKitten[] = {"face.water1",      "rightArm.water2", "leftArm.water2",
                                                   "rightHand.water4", "leftHand.water4", "body.water6",
                                                   "body.water7",      "rightLeg.water8", "leftLeg.water8"};
// Taken from the table, now 9, so that wipe's goal follows when a spot is added or removed.
constexpr int waterSpots = std::ssize(waterSpotsOnKitten);

}  // namespace

// The shower. It has no bubble: the hand alone points at it.

void Bath::askForShower(std::string_view code, std::string_view gesture) {
    // The code names the pending step and the gesture names the hint. They are set one by one
    // here, where other steps go through ask or askForTool.
    calmCats();
    busy = false;
    restrictPick();
    tibby.rest();
    nextAction = code;
    showHint(gesture);
    arm("shower");
}

void Bath::askForFirstShower() {
    checkToolsArray("scrubber");
    askForShower("fr_shower1", "click_fr_shower1");
}

void Bath::runShower() {
    busy = true;
    restrictPick();
    closeStep();
    pose("shower", "on");
    playEffects("shower");
    // Set before the new pose, because the fur parts read it on their first frame. The wet look
    // lasts until wipe has dried the last spot.
    hairLabel = "water";
    currentWumble.gotoAndStop("shower");
    currentBaby.gotoAndStop("look_wumble");
}

// Both showers end here, and isSoapDone tells which. After the first she laughs and the soap
// follows. After the second she shakes herself, the drops hit Tibby, and Tibby's naming line ends
// in bodyShakeDone2.
void Bath::showerDone() {
    pose("shower", "off");
    playEffects("stopShower");
    if (isSoapDone) {
        currentWumble.gotoAndStop("shake_body");
        currentBaby.gotoAndStop("look_wumble");
        katy.gotoAndStop("look_wumble");
        return;
    }
    currentWumble.gotoAndStop("eye_closed_smile");
    playEffects("laugh");
    playEffects("laugh_wumble");
    tibbyLaughs("laugh6", &Bath::askForSoap);
}

// The soap.

void Bath::askForSoap() {
    calmCats();
    askForTool("fr_shampoo");
}

void Bath::showSoapSpots(bool shown) const {
    for (const SoapSpot& spot : soapSpots) child(spot.drop).setVisible(shown);
}

void Bath::dropSoap() {
    // A drop still on frame 1 has not fallen yet, so each area takes soap once and the three drops
    // land in three places. Anywhere else nothing happens and the bottle stays in the hand.
    const auto* spot = ranges::find_if(
        soapSpots, [&](const SoapSpot& each) { return child(each.drop).frame() == 1 && isOver(each.area); });
    if (spot == std::end(soapSpots)) return;
    tibby.rest();
    currentBaby.gotoAndStop("lookAtWumble");
    hideHint();
    // The bubble closes with the third drop, though soapLanded moves on only when that drop has
    // landed.
    if (++dropCntr == std::ssize(soapSpots)) hintH.close();
    removeDragObject();
    child(spot->drop).gotoAndPlay(2);
}

void Bath::soapLanded() {
    if (dropCntr < std::ssize(soapSpots)) {
        // dropSoap has taken the bottle away for the fall, so it is given back after the first and
        // second drops.
        hold("liquidSoap");
        return;
    }
    finishTool("liquidSoap");
    currentBaby.gotoAndStop("normal");
    ask("h_move_hand");
}

/// Two of the patches have no drop of soap on them, so nothing else tells where rubbing is still needed.
void Bath::markFoamPatches() const {
    for (const Foam& each : foam) bathtub[each.bubble]["mark"].show();
}

void Bath::rubFoam() {
    // One call rubs one patch, the first in the table when the hand is over two.
    const auto* rubbed = ranges::find_if(foam, [&](const Foam& each) { return isOver(bathtub[each.bubble]); });
    if (rubbed == std::end(foam)) return;
    tibby.rest();
    currentBaby.gotoAndStop("normal");
    // Each rub moves the patch on by a frame until it reaches "appeared", the label that counts as
    // full here and in spotsLeft.
    bathtub[rubbed->bubble]["b1"].nextFrame();
    if (bathtub[rubbed->bubble]["b1"].isAt("appeared")) {
        spotHand.removeHint();
        spotHand.afterTouch();
    }
    // A drop is started only while it rests at "end", so further rubbing does not restart it
    // halfway. Two patches may share one: "soap2" serves "bubble1" and "bubble4".
    if (const Clip drop = child(rubbed->drop); drop.isAt("end")) drop.gotoAndPlay("ani1");

    const auto isFull = [&](const Foam& each) { return bathtub[each.bubble]["b1"].isAt("appeared"); };
    if (ranges::all_of(foam, isFull)) foamComplete();
}

// Katy carries the story on: "bubbleAnim1" makes her jump on its first round, and the end of her
// jump calls bubbleBurst.
void Bath::foamComplete() {
    closeStep();
    nextAction.clear();
    // From now on showerDone takes the next shower for the second one.
    isSoapDone = true;
    currentWumble.gotoAndStop("blow_bubble");
    currentBaby.gotoAndStop("bubble_burst");
    bathtub["tubBubble.bubble"].gotoAndPlay(2);
    for (const std::string_view bubbles : risingBubbles) bathtub[bubbles].gotoAndPlay(2);
    playEffects("bubbles");
}

void Bath::bubbleBurst() {
    currentWumble.gotoAndStop("relaxed");
    katy.gotoAndStop("laugh");
    playEffects("laugh_katy");
    tibbyLaughs("laugh5", &Bath::askForSecondShower);
}

// The second shower. The kitten shakes herself, and Tibby gives her her name.

void Bath::askForSecondShower() {
    checkToolsArray("liquidSoap");
    askForShower("fr_shower2", "click_fr_shower2");
}

void Bath::rinseFoam() {
    runShower();
    for (const Foam& each : foam) {
        // The patch moves on first, so that "b1" is looked up in the frame now showing.
        bathtub[each.bubble].nextFrame();
        bathtub[each.bubble]["b1"].gotoAndPlay(2);
    }
}

void Bath::bodyShakeDone2() {
    currentWumble.gotoAndStop("laugh1");
    katy.gotoAndStop("laugh");
    allLaugh();
    tibbyLaughs("laugh7", &Bath::askForDrain);
}

// The drain.

void Bath::askForDrain() {
    calmCats();
    // The shower is struck off only here, since it was needed twice.
    checkToolsArray("shower");
    askForTool("h_Dtap");
}

void Bath::drainTub() {
    busy = true;
    disarm("tap");
    closeStep();
    currentBaby.gotoAndStop("normal");
    playEffects("waterDrain");
    // Both waters play the same draining clip, but it calls waterGone only under "water1", so the
    // towel is asked for once.
    bathtub["water1"].gotoAndStop("drainAnim");
    bathtub["water2"].gotoAndStop("drainAnim");
    bathtub["tubBubble"].gotoAndStop(2);
    bathtub["tubBubble.bubble"].gotoAndPlay(2);
    playEffects("stopBubbles");
    // Their clip jumps back to frame 2 at its end and would rise for ever if it were not stopped.
    for (const std::string_view bubbles : risingBubbles) bathtub[bubbles].gotoAndStop(1);
}

void Bath::waterGone() {
    playEffects("stopWaterDrain");
    askForTool("h_Dtowel");
}

// The first towel ends up on Katy.

void Bath::coverFace() {
    busy = true;
    closeStep();
    // The copy covers the kitten until frame 2 of the throwing clip moves it away. Katy gets the
    // towel at frame 16, and towelThrowDone follows at 17.
    leaveCopyAt(towelAtKitten);
    currentWumble.gotoAndStop("throw_towel");
    currentBaby.gotoAndStop("look_wumble");
}

void Bath::towelThrowDone() {
    currentWumble.gotoAndStop("laugh22");
    playEffects("laugh");
    playEffects("laugh_wumble");
    tibbyLaughs("laugh22", &Bath::askForTowelBack);
}

void Bath::askForTowelBack() {
    // Only the kitten is put back to normal. Katy keeps her pose with the towel until
    // takeTowelFromKaty.
    currentWumble.gotoAndStop("normal");
    busy = false;
    tibby.rest();
    nextAction = "fr_pickTowel";
    showHint("pickTowel");
}

void Bath::takeTowelFromKaty() {
    katy.gotoAndStop("normal");
    take("towel1");
    showHint("dropTowel5");
}

void Bath::hangTowelUp() {
    removeDragObject();
    closeStep();
    currentBaby.gotoAndStop("normal");
    child("towel").show();
    askForTool("fr_towel2");
}

// The second one dries her.

void Bath::pickSecondTowel() {
    pose("towel2", "taken");
    take("towel2");
    nextAction = "h_Dtowel1";
    // This step does not go through ask, so the bubble's clip is sent to its frame by hand; the
    // step's code is also the label.
    hintH.clip["hint"].gotoAndStop(nextAction);
    hideHint();
    spotHand.afterPick();
    // The wet spots are clips inside the kitten and get taps only while this is on. wipe turns it
    // off after the last spot.
    currentWumble.setChildTaps(true);
    currentBaby.gotoAndStop("normal");
}

void Bath::wipe(const Clip& spot) {
    // The tub's water has such a name, too.
    if (!spot.name().starts_with("water") || !spot.isWithin(currentWumble)) return;
    // Once hidden, a spot drops out of spotsLeft as well.
    spot.hide();
    tibby.rest();
    currentBaby.gotoAndStop("normal");
    spotHand.removeHint();
    // Wipes 1 to 8 only move the hint on; the ninth ends the step.
    if (++spotsWiped < waterSpots) {
        spotHand.afterTouch();
        return;
    }

    closeStep();
    nextAction.clear();
    removeDragObject();
    pose("towel2", "hanging");
    disarm("towel2");
    // Ends the wet fur begun by runShower, and comes before the laughing pose so that its fur is
    // dry from the first frame.
    hairLabel = "normal";
    currentWumble.setChildTaps(false);
    currentWumble.gotoAndStop("laugh");
    playEffects("laugh");
    playEffects("laugh_wumble");
    tibbyLaughs("laugh9", &Bath::askForDryer);
}

void Bath::askForDryer() {
    calmCats();
    checkToolsArray("towel");
    askForTool("fr_dryer");
}

/// The spots of the step at hand that the hint hand may point at, by the names of its frames.
std::vector<std::string> Bath::spotsLeft() const {
    std::vector<std::string> left;
    const auto add = [&](const Clip& spot, const std::string& name) {
        // Spots that are missing or already hidden are left out.
        if (spot && spot.isVisible()) left.push_back(name);
    };
    // Needs both the open close-up and the tool in the hand. While the cutter snips it is not
    // held, so no nail is offered.
    if (wumbleZoom.isAt("tubStop2") && (holds("scrubber") || holds("nailCutter"))) {
        const std::string_view kind = holds("scrubber") ? "dust" : "nail";
        for (const Clip& spot : f1().children()) {
            if (spot.name().starts_with(kind)) add(spot, spot.name());
        }
    } else if (nextAction == "h_move_hand") {
        for (const Foam& each : foam) {
            if (!bathtub[each.bubble]["b1"].isAt("appeared")) left.emplace_back(each.bubble);
        }
    } else if (holds("towel2")) {
        for (const std::string_view spot : waterSpotsOnKitten) {
            std::string name(spot);
            // The hand's frame names have no dots: "face.water1" is looked up as a path in the
            // kitten but returned as "face_water1".
            std::replace(name.begin(), name.end(), '.', '_');
            add(currentWumble["wumble2"].find(spot), name);
        }
    }
    // Empty when no such step is on or all its spots are done.
    return left;
}

}  // namespace wumble
