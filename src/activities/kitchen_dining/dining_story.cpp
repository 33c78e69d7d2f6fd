// The dinner's story, beat by beat.

#include "activities/kitchen_dining/dining.h"

namespace wumble {
namespace {

using Dinner = Step12_WumbleCat;

// Plays the dinner as a chain of short beats, which pose the figures, swap props, start or stop
// sounds and set up what comes next. Some beats ask for a thing through a bubble, some hand
// laugh() the beat that follows it, and others leave the figures in a pose. The corn rounds hang
// on one counter, scoopCntr: it picks the label to play, the bowl to be filled and the moment the
// bubble closes. Poses, table1 and the bowls change together, so an edit to one beat has to be
// checked against its neighbours.
constexpr int scoopsEach = 2;

std::string scoopLabel(int number) {
    return "scoop" + std::to_string(number);
}

}  // namespace

// The corn: two scoops for Jake, two for Tibby.

void Dinner::openPot() {
    // Taps on the pot are turned off first, so that a second tap cannot open it again while the
    // lid moves.
    disarm("bowl1");
    bowl1.gotoAndStop("open");
    child("lid").show();
    child("lid").gotoAndPlay(2);
    tibbyAsks("fr_corn");
}

void Dinner::dipScoop() {
    disarm("bowl1");
    currentBaby.gotoAndStop("normal");
    tibby.expect();
    // The counter goes up before the label is built: with scoopCntr at 0, the first dip plays
    // "scoop1". attachScoop and pourScoop then read the same number for the rest of the round.
    bowl1.gotoAndPlay(scoopLabel(++scoopCntr));
}

void Dinner::attachScoop() {
    // Scoops 1 and 2 are for Jake and arm bowl3; scoops 3 and 4 are for Tibby and arm bowl2.
    const bool forJake = scoopCntr <= scoopsEach;
    offerScoop("full", forJake ? atJakesBowl : atTibbysBowl);
    arm(forJake ? "bowl3" : "bowl2");
}

void Dinner::pourScoop(const Clip& bowl, std::string_view tibbysLook) {
    disarm(bowl.name());
    endStep();
    tibby.rest();
    currentBaby.gotoAndStop(tibbysLook);
    bowl["bowl"].gotoAndPlay(scoopLabel(scoopCntr));
    // The bubble stays open through the earlier rounds and closes at scoop 2 * 2 = 4, the last
    // one.
    if (scoopCntr == 2 * scoopsEach) bubbleH.close();
}

void Dinner::attachScoop2() {
    offerScoop("empty", atPot);
    arm("bowl1");
}

void Dinner::returnScoop() {
    endStep();
    // Putting the empty scoop back into the pot is also the next dip, so one drop ends a round and
    // starts another.
    dipScoop();
}

void Dinner::scoopDone() {
    poseChildren("laughAtCats");
    poseCats("laugh");
    // The story goes on in catsSmellFish, which is passed here as the beat to follow the laugh.
    laugh({"laugh"}, &Dinner::catsSmellFish);
    bowl1.gotoAndStop("end");
    putAway({"lid"});
}

// The fish.

void Dinner::catsSmellFish() {
    poseChildren("lookAtCats");
    currentRoxy.gotoAndStop("yumm");
    currentKaty.gotoAndStop("lookAtFish");
    currentWumble.gotoAndStop("smell");
}

void Dinner::serveFish() {
    poseChildren("normal");
    poseCats("normal");
    tibbyAsks("fr_fish1");
}

// The serving supplies the fish to hide and the hint to show, so one method does for different
// cats. The plate is disarmed until feedCat arms it again, which keeps a second fish from being
// picked meanwhile.
void Dinner::pickFish(const Serving& turn) {
    child(turn.fish).hide();
    disarm("fishPlate");
    take("Dfish");
    showHint(turn.pointing);
}

/// While she eats, the cat's pose shows her bowl.
void Dinner::feedCat(const Serving& turn) {
    endStep();
    arm("fishPlate");
    pose(turn.cat, "eat");
    if (child(turn.cat) == currentWumble) playEffects("petEat");
    child(turn.bowl).hide();
    // The bowl is moved on a frame while it is out of sight, so the change is not seen until the
    // bowl is shown again.
    child(turn.bowl).nextFrame();
    tibbyAsks(turn.nextCode);
}

// Jake's hiccups.

void Dinner::startEating() {
    disarm("tibby1");
    closeStep(bubbleH, tibby);
    poseChildren("eat");
    table1.hide();
    // The bowls are set to "eaten" while hidden. They come back in separate beats, bowl3 in
    // jakeFinishedCorn and bowl2 in startleTibby, and neither has to touch the contents again.
    for (const Clip& bowl : {bowl2, bowl3}) {
        bowl.hide();
        bowl["bowl"].gotoAndStop("eaten");
    }
}

void Dinner::jakeFinishedCorn() {
    bowl3.show();
    currentJake.gotoAndStop("hichki");
}

void Dinner::startleTibby() {
    table1.show();
    bowl2.show();
    currentBaby.gotoAndStop("shock");
}

void Dinner::tibbyAskForWater() {
    tibbyAsks("fr_water");
}

void Dinner::pickGlass() {
    putAway({"glass1"});
    take("Dglass");
    showHint(atJake);
}

void Dinner::giveWater() {
    closeStep(bubbleH, tibby);
    currentBaby.gotoAndStop("lookAtJake");
    currentJake.gotoAndStop("drinkWater");
    playEffects("drink");
    // Clears the count for Jake's loops, so that passes left from an earlier pose are not added to
    // the new ones.
    loopCntJ = 0;
}

void Dinner::bothLaugh() {
    stopSound(SOUND_DRINK);
    // Brings back the glass that pickGlass put away, one frame further on than it was.
    child("glass1").show();
    child("glass1").nextFrame();
    poseChildren("laugh");
    laugh({"laugh"}, &Dinner::jakeAskForDonuts);
}

// The sweets.

void Dinner::jakeAskForDonuts() {
    currentBaby.gotoAndStop("normal");
    bubbleJ.place({207.85F, 225.25F});
    jakeAsks("fr_donuts");
}

void Dinner::giveDonut() {
    closeStep(bubbleJ, jake);
    currentJake.gotoAndStop("lookAtDonuts");
    currentBaby.gotoAndStop("lookAtJake");
    // The frame of table1 goes with the children's poses: tibbysSetting here, while Jake has his
    // donut, and jakesSetting in giveTibbyCookie, while Tibby has her cookie. Change a pose and
    // its table frame together.
    table1.gotoAndStop(tibbysSetting);
}

/// Jake peers through his donut, and the cats look up from their bowls.
void Dinner::allLaugh2() {
    stopSound(SOUND_PET_EAT);
    b1.show();
    for (const std::string_view bowl : {"b2", "b3"}) {
        child(bowl).show();
        pose(bowl, "half");
    }
    currentBaby.gotoAndStop("laughing");
    poseCats("laugh");
    // The voices are started one by one instead of through laugh(), so no following beat is named
    // here; eatingDonuts plays "stopLaugh" when it takes over.
    for (const std::string_view voice : {"laugh", "laugh_wumble", "laugh_katy", "laugh_roxy"}) playEffects(voice);
    table1.gotoAndStop(noSettings);
}

void Dinner::eatingDonuts() {
    currentBaby.gotoAndStop("lookAtJake");
    playEffects("stopLaugh");
    table1.gotoAndStop(tibbysSetting);
}

void Dinner::laughJake() {
    currentJake.gotoAndStop("laugh");
    currentBaby.gotoAndStop("laugh4");
    laugh({"laugh", "laugh_jake"}, &Dinner::tibbyAskForCookies);
    table1.gotoAndStop(bothSettings);
}

void Dinner::tibbyAskForCookies() {
    poseChildren("normal");
    poseCats("normal");
    tibbyAsks("fr_cookies");
}

void Dinner::giveTibbyCookie() {
    closeStep(bubbleH, tibby);
    currentBaby.gotoAndStop("withCookies");
    loopCntH = 0;
    table1.gotoAndStop(jakesSetting);
}

void Dinner::jakeSeesCookie() {
    table1.gotoAndStop(noSettings);
    currentJake.gotoAndStop("wantCookies");
}

void Dinner::jakeAskForCookies() {
    jakeAsks("fr_cookies");
    table1.gotoAndStop(jakesSetting);
}

void Dinner::giveJakeCookie() {
    closeStep(bubbleJ, jake);
    currentJake.gotoAndStop("eatCookies");
    currentBaby["baby"].gotoAndPlay("ani2");
    table1.gotoAndStop(noSettings);
}

void Dinner::roxyJoinsJake() {
    b1.hide();
    currentRoxy.gotoAndStop("eat_with_jake");
}

void Dinner::kidsEatingDone() {
    currentRoxy.gotoAndStop("normal");
    b1.show();
    currentBaby.gotoAndStop("laugh2");
    currentJake.gotoAndStop("laugh");
    laugh({"laugh", "laugh_jake"}, &Dinner::roxyAskForFish);
    table1.gotoAndStop(bothSettings);
}

// The quarrel.

void Dinner::roxyAskForFish() {
    poseChildren("normal");
    poseCats("normal");
    // Both codes are set before the bubble opens, and the bubble is placed first so that it opens
    // where it belongs.
    nextAction = nextActionR = "fr_clickRoxy";
    bubbleR.place({342.6F, 244.95F});
    bubbleR.open(nextActionR);
}

void Dinner::startQuarrel() {
    bubbleR.close();
    hideHint();
    // The count for Roxy's loops is cleared before the "angry" pose begins.
    loopCntR = 0;
    currentRoxy.gotoAndStop("angry");
}

void Dinner::hushRoxy() {
    currentJake.gotoAndStop("ssuuhh");
    playEffects("sshh_sound");
}

void Dinner::finalLaugh() {
    currentBaby.gotoAndStop("laugh3");
    currentJake.gotoAndStop("laugh");
    poseCats("laugh");
    laugh({"laugh", "laugh_jake", "laugh_wumble", "laugh_katy", "laugh_roxy"}, &Dinner::tibbyCallsEveryoneAway);
}

void Dinner::tibbyCallsEveryoneAway() {
    currentBaby.gotoAndStop("goOutside");
    currentJake.gotoAndStop("normal");
    poseCats("normal");
}

void Dinner::iconCome() {
    currentBaby.gotoAndStop("normal");
    showPawScreen();
}

}  // namespace wumble
