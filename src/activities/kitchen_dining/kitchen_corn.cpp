// The kitchen's story, first course: the corn.

#include "activities/kitchen_dining/kitchen.h"

namespace wumble {

using Kitchen = Step11_WumbleCat;

// Grilling it.

void Kitchen::decideFirstAction() {
    moveTibbyTo("tibby1", "comeInside");
}

void Kitchen::tibbyCameInside() {
    // The bubble is placed before asking, since ask opens it.
    bubbleH.place(bubbleByTable);
    ask("fr_pickMe");
}

void Kitchen::setTibbyAtGrill() {
    moveTibbyTo("tibby2", "lookAround");
}

void Kitchen::placeObjects() {
    bubbleH.place(bubbleByGrill, mirrored);
    randomHint();
}

/// The basket and the pot are fetched in either order; then the grill is lit.
void Kitchen::randomHint() {
    const int index = stage.random.below(static_cast<int>(objArray.size()));
    // placeObjects, placeBasket and placePot each come here. The first two calls draw
    // "fr_cornBasket" and "fr_bowl" in either order; the third finds the list empty and asks for
    // the switch.
    if (objArray.empty()) {
        ask("fr_on");
        return;
    }
    ask(objArray[index]);
    // Erased so that the same thing is not asked for twice.
    objArray.erase(objArray.begin() + index);
}

void Kitchen::placeBasket() {
    child("cornBasket2").show();
    randomHint();
}

void Kitchen::placePot() {
    pose("bowl2", "open");
    child("bowl2").show();
    child("led").show();
    randomHint();
}

void Kitchen::lightGrillForCorn() {
    turnSwitch("on");
    // The basket takes taps at once, before the bubble has opened; errandOfTap allows such early
    // picks for things that can go back.
    arm("cornBasket2");
    ask("fr_corn");
}

void Kitchen::takeCob() {
    child("cornBasket2.basket.corn11").hide();
}

void Kitchen::grillCorn() {
    canPick = false;
    pose("grill.grill2", "corn");
    laugh("cuteLaugh", &Kitchen::openCornGame);
    // This sound belongs to the whole time on the grill, and switchOffAfterCorn is the beat that
    // stops it.
    playSound(SOUND_CORN_BURN);
}

void Kitchen::smellDone() {
    laughAndAsk("laughDown", "fr_off");
}

void Kitchen::switchOffAfterCorn() {
    turnSwitch("off");
    stopSound(SOUND_CORN_BURN);
    ask("fr_pickCorn");
}

void Kitchen::offerCookedCorn() {
    // The cooked cob lies inside the grill clip, so taps are turned on for the grill's children.
    child("grill").setChildTaps(true);
}

void Kitchen::clearGrill() {
    pose("grill.grill2", "blank");
}

void Kitchen::putCornInPot() {
    pose("bowl2", "corn");
    currentBaby.gotoAndStop("goOtherSide");
}

// Seasoning it.

void Kitchen::tibbyWentOtherSide() {
    moveTibbyTo("tibby3", "normal");
    bubbleH.place(bubbleByPot, mirrored);
    ask("fr_piller");
}

void Kitchen::stripCob() {
    // loopCntH is shared by several looping poses. It starts from zero here, so that an old count
    // cannot cut short the "oops" loop that follows the stripping.
    loopCntH = 0;
    workWith("bowl2", "cornPilling");
}

void Kitchen::cornPillingDone() {
    finishWorkWith("bowl2");
    pose("bowl2", "corn2");
    child("piller").show();
    pose("fallenCorn", "corn");
    currentBaby.gotoAndStop("oops");
    playSound(SOUND_OOPS);
}

void Kitchen::oopsDone() {
    laughAndAsk("laughDown2", "fr_lemon");
}

void Kitchen::squeezeLemon() {
    // openFridge left the door open for the lemon; it is shut once the lemon is used.
    pose("fridge", "close");
    workWith("bowl2", "lemon");
}

void Kitchen::lemonDone() {
    finishWorkWith("bowl2");
    pose("bowl2", "lemon");
    laughAndAsk("laugh", "fr_salt");
}

void Kitchen::saltCorn() {
    currentBaby.gotoAndStop("lookDown");
    // The salting plays in the pot's own clip, so nothing is hidden through workWith; a frame of
    // that clip calls saltDone.
    child("bowl2").gotoAndPlay("salt");
}

void Kitchen::saltDone() {
    child("salt").show();
    pose("bowl2", "end");
    laughAndAsk("laugh2", "fr_spatuala");
}

void Kitchen::stirCorn() {
    workWith("bowl2", "spatuala");
    // Starts the same sound that the stirring loop stops on its last pass.
    playEffects("cornMix");
}

void Kitchen::spatualaDone() {
    finishWorkWith("bowl2");
    pose("bowl2", "mixed");
    child("spatuala").show();
    laughAndAsk("laugh3", "fr_spoon");
}

// Tasting it and putting it by.

void Kitchen::dipSpoon() {
    currentBaby.gotoAndStop("normal");
    child("bowl2").gotoAndPlay("scoop");
}

void Kitchen::attachScoop() {
    // No bubble opens for this step. The code is set by hand so that onDrop can find the errand
    // when the scoop is dropped.
    nextAction = "fr_scoop";
    handOver("Dscoop", atSmallBowl);
}

void Kitchen::fillSmallBowl() {
    child("bowl4.bowl").gotoAndPlay("scoop3");
}

void Kitchen::tibbyAskForTest() {
    child("spoon").show();
    ask("fr_bowl4");
}

void Kitchen::tasteCorn() {
    currentBaby.gotoAndStop("eat");
}

void Kitchen::spoonDone() {
    // The small bowl goes back to its first frame before it is shown again.
    pose("bowl4.bowl", 1);
    child("bowl4").show();
    arm("led");
    ask("fr_led");
}

/// The lid goes on, and the worktop clears itself.
void Kitchen::coverPot() {
    currentBaby.gotoAndStop("normal");
    pose("bowl2", "close");
    // Several things leave together, but the story waits for the basket: the last frame of its
    // exit calls placeBowl.
    child("cornBasket2").gotoAndPlay("go");
    child("bowl4").gotoAndPlay("go");
    child("fallenCorn").play();
    playSound(SOUND_DISAPPEAR_OBJ);
}

void Kitchen::placeBowl() {
    child("cornBasket").show();
    // The basket returns to its first place without its cob, which has been cooked.
    child("cornBasket.corn11").hide();
    ask("fr_placeBowl");
}

void Kitchen::putPotBy() {
    // The pot is set to hold corn before it is shown, so it does not appear in its old state.
    pose("bowl1", "corn");
    child("bowl1").show();
    laugh("laugh4", &Kitchen::thinkOfFish);
}

void Kitchen::thinkOfFish() {
    currentBaby.gotoAndStop("letsMake");
}

}  // namespace wumble
