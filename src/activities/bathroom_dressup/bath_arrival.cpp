// From the knock at the door until the kitten, bribed with a biscuit, lets herself be scrubbed.

#include "activities/bathroom_dressup/bath.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

constexpr Point byKitten{387, 217};
constexpr Point byKaty{254, 236};
constexpr Point kittensMouth{445, 229};

}  // namespace

// The door.

void Bath::doorKnocking() {
    child("knockMC").gotoAndPlay(2);
    showHint("onDoor");
}

void Bath::openDoor() {
    stopSound(SOUND_KNOCK);
    child("knockMC").remove();
    hideHint();
    putAway({"door.baby"});
    pose("door", "open");
    disarm("door");
    playEffects("doorOpen");
    bringIn("baby").gotoAndStop("comeIn");
    playEffects("appear");
}

// The opening knock has already used up the first pass of Katy's ball clip. With the count back at
// 0, her first pass in the pose "ball2" counts as 1 again and can call tibbyAskForScrubber2.
void Bath::tibbyCameToBathroom() {
    currentBaby.gotoAndStop("normal55");
    katy.gotoAndStop("look_wumble");
    pose("door", "shut");
    playEffects("doorClose");
    bringIn("ball");
    loopCntK = 0;
}

// The bandage.

void Bath::tibbySaidLetsRemoveBandage() {
    currentBaby.gotoAndStop("normal_wumble1");
    ask("h_Dbandage");
}

void Bath::pickBandage() {
    game.rightLeg = "normal";
    currentBaby.gotoAndStop("normal_wumble11");
    tibby.responseTime = 0;
    disarm("bandage");
    pose("dustbin", "open");
    takeOffFrom(currentBaby["baby.wumble"]);
    take("bandage");
    showHint("drop_in_dustbin");
}

// From here the clips carry the step on: the dustbin's falling bandage calls bandageInDustbin at
// its frame 6, and the end of Tibby's line about the healed wound calls dropBandageInDustbin.
void Bath::throwBandageAway() {
    removeDragObject();
    closeStep();
    currentBaby.gotoAndStop("normal_wumble1");
    pose("dustbin", "filling");
}

void Bath::bandageInDustbin() {
    currentBaby.gotoAndStop("ur_wound_is_healed");
    pose("dustbin", "shut");
}

// Runs when Tibby has finished speaking, not at the drop itself. Only here is the scene freed
// again and the kitten asked for.
void Bath::dropBandageInDustbin() {
    currentBaby.gotoAndStop("normal_wumble1");
    busy = false;
    ask("h_Dwumble1");
}

// Into the tub.

void Bath::pickKitten() {
    currentBaby.gotoAndStop("normal");
    tibby.responseTime = 0;
    disarm("wumble");
    playEffects("click");
    carry(child("Dwumble"));
    showHint("drop_in_tub");
}

void Bath::putKittenInTub() {
    removeDragObject();
    closeStep();
    currentBaby.gotoAndStop("normal");
    bringIn("bathtub.wumble1");
    // No step is pending during the pause; the delayed call asks for the next one.
    nextAction.clear();
    after(breatherTicks, &Bath::tibbySaidKittysBathTimeUseTools);
}

void Bath::tibbySaidKittysBathTimeUseTools() {
    currentBaby.gotoAndStop("normal");
    hintH.place(byKitten);
    ask("fr_clickMe");
}

void Bath::splash() {
    closeStep();
    hintH.place(byTibby);
    // Must be 0 before the splashing starts. The clip makes Katy and Tibby duck only while the
    // count is 0, and goes on to splashingDone after its second pass.
    loopCntF = 0;
    currentWumble.gotoAndStop("splashing");
    currentBaby.gotoAndStop("lookAtWumble");
}

void Bath::splashingDone() {
    currentWumble.gotoAndStop("laugh2");
    katy.gotoAndStop("laugh1");
    playEffects("laugh_wumble");
    playEffects("laugh_katy");
    tibbyLaughs("laugh10", &Bath::askForScrubber);
}

// She will not have the scrubber.

void Bath::askForScrubber() {
    calmCats();
    askForTool("fr_scrubber");
}

// The carried scrubber goes and the one in the scene is shown again, because it is asked for a
// second time after the treat and the ball. The head shaking runs for two passes and then calls
// tibbySaidHwAbtTreat.
void Bath::refuseScrubber() {
    busy = true;
    closeStep();
    restrictPick();
    removeDragObject();
    child("scrubber").show();
    currentWumble.gotoAndStop("say_no");
    currentBaby.gotoAndStop("look_wumble");
}

// The treat.

void Bath::tibbySaidHwAbtTreat() {
    plate.gotoAndPlay(2);
    busy = true;
    currentWumble.gotoAndStop("tense1");
    currentBaby.gotoAndStop("normal");
    // Only names the step. The hint waits for plateCame, which Tibby's clip calls at the end of
    // her offer.
    nextAction = "h_Dtreat1";
}

void Bath::plateCame() {
    busy = false;
    showHint("pick_treat");
    currentBaby.gotoAndStop("normal");
}

void Bath::openBiscuitPanel() {
    disarm("plate.hitPlate");
    game.enterPanel("cakePannel");
    bZoom.gotoAndPlay(2);
    hideHint();
}

void Bath::chooseBiscuit() {
    busy = true;
    stopPlateSparkle();
    // The label serves twice: as the frame of the biscuit on the plate, and in pickBiscuit as the
    // name of the thing to carry.
    bLabel = str;
    plate["plate1"].gotoAndStop(bLabel);
    bZoom.gotoAndPlay("biscuitPlay2");
}

// Called when the panel has closed, with or without a choice. The plate, disarmed by
// openBiscuitPanel, is armed again in both cases; with no biscuit chosen there is no sparkle and
// the hint is "pick_treat1".
void Bath::bZoomDone() {
    game.setGameState("game");
    busy = false;
    arm("plate.hitPlate");
    if (bLabel.empty()) {
        showHint("pick_treat1");
        return;
    }
    playEffects("star_appear");
    child("starAnim").gotoAndPlay(2);
    showHint("pick_treat");
}

void Bath::pickBiscuit() {
    disarm("plate.hitPlate");
    plate["plate1.trt"].nextFrame();
    plate.gotoAndPlay("platePlay2");
    stopPlateSparkle();
    take(bLabel);
    showHint("drop_treat");
}

void Bath::stopPlateSparkle() const {
    pose("starAnim", 1);
    stopSound(SOUND_STAR_APPEAR);
}

void Bath::plateGone() {
    busy = false;
    plate.gotoAndStop(1);
}

void Bath::feedKitten() {
    busy = true;
    hideHint();
    // The copy stays at the mouth until frame 3 of the eating clip moves dragObj to x = -1000. The
    // clip then repeats from "eatLoop" and calls treatDone on its second pass.
    leaveCopyAt(kittensMouth);
    currentWumble.gotoAndStop("eatTreat1");
    currentBaby.gotoAndStop("look_wumble");
    katy.gotoAndStop("lookingToWumble");
}

void Bath::treatDone() {
    busy = true;
    playEffects("stopEat");
    currentWumble.gotoAndStop("laugh");
    playEffects("laugh");
    playEffects("laugh_wumble");
    tibbyLaughs("laugh2", &Bath::askForBall);
}

// Katy wants something, too.

void Bath::askForBall() {
    calmCats();
    busy = false;
    bringIn("ball");
    // This wish is Katy's, so the bubble moves over to her and is mirrored; giveBallToKaty puts it
    // back beside Tibby.
    hintH.place(byKaty, mirrored);
    ask("k_Dball");
}

void Bath::giveBallToKaty() {
    removeDragObject();
    closeStep();
    hintH.place(byTibby);
    katy.gotoAndStop("ball2");
    currentBaby.gotoAndStop("look_wumble");
    currentWumble.gotoAndStop("look_katy");
    // The toy comes in now, long before giveToy needs it for the nails.
    bringIn("toy").gotoAndPlay(2);
    nextAction = "h_Dscrubber";
}

void Bath::tibbyAskForScrubber2() {
    // Back to 0 for the soap bubbles, which share this count: Katy jumps at "bubbleAnim1" only
    // while it is 0.
    loopCntK = 0;
    busy = false;
    currentBaby.gotoAndStop("normal");
    calmCats();
    child("ball").show();
    restrictPick();
    ask("h_Dscrubber");
}

}  // namespace wumble
