// The stories of the first four tools.

#include "activities/home_treatment/first_aid.h"

namespace wumble {
namespace {

constexpr Point thermometerAtMouth{432, 213};
constexpr Point treatAtMouth{397, 192};
constexpr std::string_view bowl = "biscuit06";
constexpr int spoonfuls = 3;
constexpr int shortLaugh = 20;

}  // namespace

// The tweezer. The kitten lashes out at the first try; in the close-up the thorn takes two pulls.

void Step4_WumbleCat::touchThorn() {
    busy = true;
    putDown();
    putBack("tweezer");
    poseKitten("angry_meow_panja");
    poseTibby("shock2");
    playEffects("shock");
    nextAction = "h_Dtweezer";
}

void Step4_WumbleCat::pawExpDone() {
    poseKitten("sob");
    poseTibby("let_us_remove_thorn");
}

void Step4_WumbleCat::tibbySaidLetUsRemoveThorn() {
    busy = false;
    poseKitten("sad");
    poseTibby("normal");
    tibby.expect();
    blink.start(toolPicture("tweezer"));
}

void Step4_WumbleCat::pullThorn() {
    busy = true;
    putDown();
    if (nextAction == "h_Dtweezer") {
        bigThorn().gotoAndPlay(2);
        nextAction = "h_Dtweezer1";
        return;
    }
    bigThorn().hide();
    pawZoom["zoom1.paw1.face"].gotoAndStop("relieved");
    wounds.heal("thorn");
    playEffects("remove_thorn");
    carry(child("Dtweezer"));
    dragObject.gotoAndStop("withThorn");
    nextAction.clear();
    dustbin.gotoAndPlay(2);
    playEffects("dustbin_appear");
}

void Step4_WumbleCat::halfThornRemoved() {
    carry(child("Dtweezer"));
    pawZoom["zoom1.paw1"].gotoAndStop("move_back");
    bigThorn().gotoAndStop("stop1");
}

void Step4_WumbleCat::pawMovedBack() {
    busy = false;
    pawZoom["zoom1.paw1"].gotoAndStop("remove_thorn");
    bigThorn().gotoAndStop("stop1");
    showHint("drop_tweezer");
}

void Step4_WumbleCat::thornDone() {
    playEffects("wumble_relax");
    poseKitten("calm2");
    startLaughing("laugh");
    holdLaugh(shortLaugh, &Step4_WumbleCat::laughedAboutThorn);
}

// The thermometer. The kitten takes it only after a treat.

void Step4_WumbleCat::offerThermometer() {
    busy = true;
    putDown();
    hintH.close();
    // A quick player is here before the bubble that asks for this step has opened.
    hintH.cancel();
    if (++thermometerCnt == 1) {
        putBack("thermometer");
        poseKitten("move_head");
        return;
    }
    nextAction.clear();
    poseTibby("look_wumble");
    playEffects("laugh");
    poseKitten("take_thermometer");
    child("Dthermometer").moveTo(thermometerAtMouth);
}

void Step4_WumbleCat::wumbleSaidNoToThermometer() {
    poseTibby("shhh");
    poseKitten("sob");
    playEffects("wumble_sob");
}

void Step4_WumbleCat::tibbySaidShhh() {
    poseTibby("normal");
    ask(hintH, "h_Dtreat2");
    plate.gotoAndPlay(2);
}

void Step4_WumbleCat::plateCame() {
    busy = false;
}

bool Step4_WumbleCat::treatActs() const {
    if (busy || !plate.isAt("plateStop2") || nextAction != "h_Dtreat2") return false;
    return biscuitOption.isAt("biscuitStop1") ? hand.isAt("pick_treat") : biscuitOption.isAt("biscuitStop3");
}

void Step4_WumbleCat::tapTreat() {
    if (biscuitOption.isAt("biscuitStop1")) {
        openTreatPanel();
    } else {
        Dbiscuit.gotoAndStop(biscuitLabel);
        biscuit.gotoAndStop(biscuitLabel == bowl ? "blank_bowl" : "blank_plate");
        attachDragObject("biscuit");
    }
}

void Step4_WumbleCat::feedTreat() {
    if (biscuitLabel == bowl) ++spoonCnt;
    busy = true;
    putDown();
    Dbiscuit.moveTo(treatAtMouth);
    poseKitten("eatTreat");
    if (needsMoreSpoonfuls()) return;

    hintH.close();
    poseTibby("look_wumble");
    playEffects("laugh");
    plate.gotoAndPlay("platePlay2");
    nextAction = "h_Dthermometer";
}

bool Step4_WumbleCat::needsMoreSpoonfuls() const {
    return biscuitLabel == bowl && spoonCnt < spoonfuls;
}

void Step4_WumbleCat::attachSpoon() {
    Dbiscuit["spoon"].gotoAndStop(2);
    carry(Dbiscuit);
}

void Step4_WumbleCat::refillSpoon() {
    Dbiscuit["spoon"].gotoAndStop(1);
    showHint("drop_treat");
}

void Step4_WumbleCat::treatDone() {
    busy = false;
    if (needsMoreSpoonfuls()) {
        poseKitten("normal");
        showHint("pick_cream");
        return;
    }
    playEffects("stopLaugh");
    poseTibby("normal");
    poseKitten("sad");
    hintH.request();
}

void Step4_WumbleCat::tookThermometer() {
    playEffects("wumble_funny_thermometer");
    poseKitten("thermometer");
    thermometer1.show();
    thermometer1.gotoAndPlay(2);
    blink.start(wumble["wumble1.thermo.thermoBox"]);
}

/// The reading rises for as long as the readout is shown.
void Step4_WumbleCat::showTemperature() {
    if (!thermometer1.isVisible()) return;
    thermometer1["thermometer.thermoText"].setText(std::to_string(temperature));
    temperature += 2;
}

void Step4_WumbleCat::thermometerDone() {
    stopSound(SOUND_WUMBLE_FUNNY);
    thermometer1.hide();
    blink.stop();
    poseKitten("sad");
    poseTibby("normal");
    playEffects("stopLaugh");
    checkToolsArray("thermometer");
}

// The cream: one touch for each cut.

void Step4_WumbleCat::rubCream() {
    dragObject.gotoAndStop("squeezed");
    const std::string cut = spotUnderTool("cut");
    if (cut.empty()) return;
    spotTreated(cut);
    tibby.expect();
    if (!wounds.left("cut").empty()) return;

    poseKitten("meow_in_relief");
    woundHand.removeHint();
    checkToolsArray("cream");
}

void Step4_WumbleCat::treatmentDone() {
    poseKitten("normal");
}

// The band-aids. One goes on each scratch; then they come off one by one, and the scratches have healed.

void Step4_WumbleCat::stickBandAid() {
    wounds.heal(str);
    wounds.bandAids.insert(std::string("bandAid") + str.back());
    ++applyBandAidCnt;
    poseKitten("normal");
    woundHand.removeHint();
    putBack("bandAid");
    tibby.responseTime = 0;
    if (wounds.left("scratch").empty()) bandAidTimer.start();
}

/// They glow, and the hand taps on one of them: the glow alone did not tell a child that a tap takes one off.
void Step4_WumbleCat::highlightBandAids() {
    canPeel = true;
    wounds.bandAidsGlow = true;
    wounds.checkWounds();
    if (wounds.bandAids.empty()) return;
    playEffects("highlight");
    // A band-aid peeled before the glow came back is on its way to the dustbin, where the hand points.
    if (!isCarrying()) showHint("peel_" + *wounds.bandAids.begin());
}

void Step4_WumbleCat::peelBandAid() {
    hideHint();
    hintH.close();
    wounds.bandAids.erase(str);
    wounds.bandAidsGlow = false;
    wounds.checkWounds();
    playEffects("remove_bandaid");
    carry(child("DbandAid"));
    dustbin.gotoAndPlay(2);
}

void Step4_WumbleCat::bandAidBinned() {
    if (!wounds.bandAids.empty()) {
        busy = false;
        return;
    }
    startLaughing("laughAtWumble");
    poseKitten("laugh2");
    playEffects("wumbleLaugh");
    holdLaugh(shortLaugh, &Step4_WumbleCat::laughedAboutBandAids);
}

}  // namespace wumble
