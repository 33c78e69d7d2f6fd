// The kitchen's story, second course: the fish.

#include "activities/kitchen_dining/kitchen.h"

namespace wumble {
namespace {

/// What comes onto the worktop for the fish, and goes again.
constexpr std::string_view fishTools[] = {"oil2", "pepper2", "salt2", "spatuala11", "wGlass"};

// Plate and pan both name their three fish f1 to f3, so one helper serves "fishPlate1.fish" as
// well as "grill.grill2".
std::array<Clip, 3> fishIn(const Clip& holder) {
    return {holder["f1"], holder["f2"], holder["f3"]};
}

}  // namespace

using Kitchen = Step11_WumbleCat;

// Fetching them.

void Kitchen::appearAllEquipments() {
    currentBaby.gotoAndStop("normal");
    // The everyday oil, pepper, salt and spatula make way for the separate clips in fishTools.
    // placeFishOnTable shows "spatuala1" again.
    putAway({"oil", "pepper", "salt", "spatuala1"});
    for (const std::string_view tool : fishTools) {
        child(tool).show();
        child(tool).gotoAndPlay("come");
    }
    playEffects("toolsAppear");
}

void Kitchen::equipmentsAppeared() {
    showHint(atFridgeForFish);
    // No errand is asked at this point, so the step that "fr_lemon" and "fr_juice" name as their
    // offer is called directly.
    offerFridge();
}

void Kitchen::openFreezer() {
    pose("fridge.freezer", "open");
    // Takes down the hint that equipmentsAppeared put up; from here the request for the plate
    // leads on.
    hideHint();
    bubbleH.place(bubbleByFreezer, mirrored);
    ask("fr_fPlate");
}

void Kitchen::takeFrozenFish() {
    // Runs as the take step of "fr_fPlate", so the fridge shuts at the pick and not when the plate
    // is put down.
    pose("fridge", "close");
}

void Kitchen::placeFishPlate() {
    child("fishPlate1").show();
    currentBaby.gotoAndStop("goBack");
}

void Kitchen::tibbyWentBack() {
    // The walk back ends in a change of clip: the old figure goes blank and "tibby2" takes over.
    // The next errand needs this, as "tibby2" is the target of "fr_fish".
    currentBaby.gotoAndStop("blank");
    moveTibbyTo("tibby2", "normal");
    bubbleH.place(bubbleByGrill, mirrored);
    ask("fr_fish");
}

void Kitchen::offerOneFish() {
    // Lets the fish on the plate be tapped one by one, so that takeOneFish can tell which was
    // chosen.
    child("fishPlate1").setChildTaps(true);
}

void Kitchen::takeOneFish() {
    // Remembers the chosen fish in currentMC, because putFishBack has to show the same one again.
    // Nothing may reassign currentMC while Tibby is laughing at it.
    currentMC = tapped;
    currentMC.hide();
}

void Kitchen::showFishToTibby() {
    // Cleared before the laugh starts, so that no count is left over from an earlier step.
    loopCntH = 0;
    laugh("fish", &Kitchen::putFishBack);
}

void Kitchen::putFishBack() {
    currentMC.show();
    ask("fr_on2");
}

// Frying them.

void Kitchen::lightGrillForFish() {
    turnSwitch("on");
    ask("fr_dropOil");
}

void Kitchen::pourOil() {
    child("grill.grill2").gotoAndPlay("oil");
    currentBaby.gotoAndStop("lookDown");
}

void Kitchen::oilDone() {
    // The bottle comes back only once the pouring has ended, and the fish are asked for after the
    // laugh.
    child("oil2").show();
    laughAndAsk("laugh5", "fr_placeFish");
}

void Kitchen::takeAllFish() {
    // Hides the fish but leaves the plate standing, since plateCookedFish fills it again.
    for (const Clip& fish : fishIn(child("fishPlate1.fish"))) fish.hide();
}

void Kitchen::fryFish() {
    child("grill.grill2").gotoAndPlay("fish");
    loopCntH = 0;
    currentBaby.gotoAndStop("lookDown2");
    // The sizzling goes on through both turns, the glass of water and the switching off, until
    // takeCookedFish stops it.
    playSound(SOUND_FRY);
}

void Kitchen::tibbyAskForSpatuala() {
    ask("fr_spatuala1");
}

void Kitchen::turnFish() {
    // Pairs with finishWorkWith("grill") in fishTurned, which both turns go through when they end.
    workWith("grill", "turnFish");
}

void Kitchen::fishTurned() {
    finishWorkWith("grill");
    // Moves each fish in the pan one frame on. Two turns therefore take them two frames from where
    // frying left them, so an extra call would show the wrong side or state.
    for (const Clip& fish : fishIn(child("grill.grill2"))) fish.nextFrame();
    child("spatuala11").show();
    loopCntH = 0;
}

void Kitchen::fishTurningDone() {
    fishTurned();
    // Only the first turn arms the spatula again, because "fr_spatuala11" uses the same clip once
    // more. fishTurningDone2 has no such need.
    arm("spatuala11");
    currentBaby.gotoAndStop("blow2");
}

void Kitchen::tibbyAskForWater() {
    ask("fr_water");
}

void Kitchen::takeWater() {
    // The glass goes through two poses: "taken" while Tibby has it, then "empty" in turnFishAgain.
    pose("wGlass.glass111", "taken");
}

void Kitchen::drinkWater() {
    currentBaby.gotoAndStop("drink");
}

void Kitchen::waterDrinkingDone() {
    // The second turn is not asked for here: the laugh leads to putGlassDown, and turnFishAgain
    // makes the request.
    laugh("laugh_glass", &Kitchen::putGlassDown);
}

void Kitchen::putGlassDown() {
    currentBaby["baby"].gotoAndPlay("go");
}

void Kitchen::turnFishAgain() {
    pose("wGlass.glass111", "empty");
    ask("fr_spatuala11");
}

void Kitchen::turnFishOnceMore() {
    workWith("grill", "turnFish2");
}

void Kitchen::fishTurningDone2() {
    fishTurned();
    currentBaby.gotoAndStop("lookAtFish");
}

void Kitchen::laughAtFish() {
    laughAndAsk("laughAtFish", "fr_off2");
}

/// The fish sizzle on until they are taken out of the pan.
void Kitchen::switchOffAfterFish() {
    turnSwitch("off");
    ask("fr_placeCookedFish");
}

// Seasoning them.

void Kitchen::takeCookedFish() {
    // Ends the sound begun in fryFish. clearGrill is shared with the corn course and knows nothing
    // of that sound, so it has to be stopped separately.
    stopSound(SOUND_FRY);
    clearGrill();
}

void Kitchen::plateCookedFish() {
    // These are the clips that takeAllFish hid; they need both the new look and a show to be seen
    // again.
    for (const Clip& fish : fishIn(child("fishPlate1.fish"))) {
        fish.gotoAndStop("cooked");
        fish.show();
    }
    arm("salt2");
    ask("fr_salt2");
}

void Kitchen::saltFish() {
    currentBaby.gotoAndStop("lookAtFish2");
    // One sprinkling stands for the whole plate: only f1 plays it, here and in pepperFish.
    child("fishPlate1.fish.f1").gotoAndPlay("salt");
}

void Kitchen::tibbyAskForPepper() {
    child("salt2").show();
    arm("pepper2");
    ask("fr_pepper");
}

void Kitchen::pepperFish() {
    currentBaby.gotoAndStop("lookAtFish2");
    child("fishPlate1.fish.f1").gotoAndPlay("pepper");
}

void Kitchen::sprinkleDone() {
    // "fr_pepper" is marked staysOpen, so the bubble has to be closed by hand when the sprinkling
    // ends.
    bubbleH.close();
    child("pepper2").show();
    laugh("laughAtFish2", &Kitchen::praiseFish);
}

void Kitchen::praiseFish() {
    currentBaby.gotoAndStop("perfect");
}

void Kitchen::disappearTools() {
    currentBaby.gotoAndStop("normal");
    // The tools leave by playing "go", the counterpart of the "come" with which
    // appearAllEquipments brought them in.
    for (const std::string_view tool : fishTools) child(tool).gotoAndPlay("go");
    child("grill").gotoAndPlay("go");
    playSound(SOUND_DISAPPEAR_OBJ);
}

}  // namespace wumble
