// After the washing: the dryer, the brush, the powder, the toy that makes the nail cutter bearable, and the gift.

#include "activities/bathroom_dressup/bath.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

// Counts calls of blowDry with the dryer over the kitten, not ticks or seconds.
constexpr int dryerMoves = 20;
constexpr int brushStrokes = 20;
constexpr int powderPuffs = 3;
constexpr int catsJoinInTicks = 5;
constexpr int giftRestTicks = 20;
// Only the laugh in openGift passes a length of its own to tibbyLaughs.
constexpr int lastLaughTicks = 40;

}  // namespace

// The dryer blows only while it is over the kitten.

void Bath::blowDry() {
    const Clip dryer = dragObj["mc"];
    if (!isOver(currentWumble)) {
        dryer.gotoAndStop("off");
        hairLabel = "normal";
        currentBaby.gotoAndStop("normal");
        return;
    }
    dryer.gotoAndStop("on");
    // The kitten's fur parts go to the frame that hairLabel names, so this one word changes her
    // whole coat. Off the kitten it falls back to "normal".
    hairLabel = "hairDryer";
    currentBaby.gotoAndStop("look_wumble");
    tibby.rest();
    // Moves away from the kitten have returned above, so they neither count nor reset the count:
    // 12 moves, a break and 8 more make the 20.
    if (++dryerCnt < dryerMoves) return;

    busy = true;
    closeStep();
    dryer.gotoAndStop("off");
    finishTool("hairDryer");
    hairLabel = "afterDryer";
    tibbySaidIWlCalUWumble();
}

void Bath::tibbySaidIWlCalUWumble() {
    currentWumble.gotoAndStop("laugh");
    katy.gotoAndStop("laugh");
    allLaugh();
    tibbyLaughs("laugh66", &Bath::askForBrush);
}

// The brush sticks at first, and is freed in the close-up.

void Bath::askForBrush() {
    currentWumble.gotoAndStop("fluff_up");
    katy.gotoAndStop("normal");
    checkToolsArray("hairDryer");
    askForTool("fr_comb1");
}

// Two clips lead on from here: the sticking brush calls combGotStuck, and Tibby's warning calls
// tibbySaidDntHurtHer, which at last offers the kitten for a tap.
void Bath::stickBrush() {
    removeDragObject();
    closeStep();
    restrictPick();
    currentBaby.gotoAndStop("look_wumble_sad");
    currentWumble.gotoAndStop("hairBrush_stuck");
    playEffects("wumble_angry");
}

void Bath::combGotStuck() {
    currentWumble.gotoAndStop("hairBrush_tense");
    currentBaby.gotoAndStop("be_careful_dnt_hurt");
}

void Bath::tibbySaidDntHurtHer() {
    currentBaby.gotoAndStop("normal");
    // leaveTangle does not touch this step, so it is still pending when the kitten is offered
    // again after an early way out.
    nextAction = "remove_hairBrush";
    showHint("click_wumble");
}

void Bath::brush() {
    // The first 19 strokes end here; the 20th finishes the brush.
    if (++curlCnt < brushStrokes) return;
    playEffects("stopComb");
    pose("hintArr", 1);
    child("hintArr").hide();
    closeStep();
    nextAction.clear();
    finishTool("hairBrush");
    hairLabel = "normal";
    currentWumble.gotoAndStop("laugh");
    katy.gotoAndStop("laugh");
    allLaugh();
    tibbyLaughs("laugh77", &Bath::askForPowder);
}

// The powder.

void Bath::askForPowder() {
    calmCats();
    checkToolsArray("hairBrush");
    askForTool("fr_powder");
}

void Bath::puffPowder() {
    removeDragObject();
    closeStep();
    currentBaby.gotoAndStop("look_wumble");
    child("powder1").show();
    child("powder1").gotoAndPlay(2);
    // The third puff already makes her look down, while its powder is still falling. Smoke,
    // flowers and powderLanded follow from the frames of the puff's clip.
    if (++pCntr == powderPuffs) currentWumble.gotoAndStop("look_down");
}

// puffPowder takes the powder out of the hand, so after puffs 1 and 2 it must be handed back. The
// third leads to the sneeze instead.
void Bath::powderLanded() {
    if (pCntr == powderPuffs) {
        powderDone();
        return;
    }
    showHint("powder");
    hold("powder");
}

void Bath::powderDone() {
    currentWumble.gotoAndStop("sneeze");
    katy.gotoAndStop("sneeze");
    putAway({"powder1", "powderSmoke", "powderFlowers"});
    finishTool("powder");
}

void Bath::sneezeDone() {
    calmCats();
    playEffects("laugh");
    tibbyLaughs("laugh1", &Bath::askForNailCutter);
    after(catsJoinInTicks, &Bath::catsJoinInLaugh);
}

void Bath::catsJoinInLaugh() {
    currentWumble.gotoAndStop("laugh");
    katy.gotoAndStop("laugh");
    playEffects("laugh_wumble");
    playEffects("laugh_katy");
}

// She will not have the nail cutter before she has played.

void Bath::askForNailCutter() {
    calmCats();
    checkToolsArray("powder");
    askForTool("fr_nailCutter1");
}

// The first pass of her angry clip sets Tibby thinking, and the end of that thought calls
// tibbyAskForToy, which clears busy.
void Bath::refuseNailCutter() {
    busy = true;
    closeStep();
    restrictPick();
    removeDragObject();
    child("nailCutter").show();
    currentWumble.gotoAndStop("angry22");
    playEffects("wumble_angry");
    currentBaby.gotoAndStop("look_wumble");
}

void Bath::tibbyAskForToy() {
    busy = false;
    currentBaby.gotoAndStop("normal");
    ask("h_Dtoy");
}

void Bath::giveToy() {
    busy = true;
    removeDragObject();
    closeStep();
    currentBaby.gotoAndStop("look_wumble");
    currentWumble.gotoAndStop("toy_play");
}

/// Katy runs behind the tub after the mouse.
void Bath::katyIndex() {
    // Children with a lower index are drawn first. Taking the tub's index puts Katy beneath it,
    // and toyPlayDone2 sets her above it again.
    clip().addChildAt(katy, bathtub.index());
}

void Bath::toyPlayDone() {
    katy.gotoAndStop("toy_play");
    currentWumble.gotoAndStop("laugh55");
    playEffects("laugh");
    playEffects("laugh_wumble");
    tibbyLaughs("laugh55", &Bath::toyPlayDone2);
}

void Bath::toyPlayDone2() {
    clip().addChildAt(katy, bathtub.index() + 1);
    calmCats();
    child("toy").show();
    restrictPick();
    ask("h_DnailCutter");
}

// Asks for nothing more: the nails are the last step, and checkToolsArray brings the gift once no
// tool is left.
void Bath::finishNails() {
    calmCats();
    checkToolsArray("nailCutter");
}

// The gift.

void Bath::checkToolsArray(std::string_view tool) {
    // Each tool is struck off when the laugh or step after it is over, not at the moment it is
    // finished, so the gift cannot interrupt that laugh.
    toolsArray.erase(tool);
    if (!toolsArray.empty()) return;
    // The frame after the soap's done state holds the clip that brings the gift.
    child("liquidSoap").nextFrame();
    busy = false;
}

// Reached through two clips: the one beside the soap starts giftBox at its frame 4, and the box
// calls this at its own frame 4.
void Bath::giftAppeared() {
    after(giftRestTicks, &Bath::shakeGift);
    currentBaby.gotoAndStop("normal");
    ask("click_gift");
}

void Bath::shakeGift() {
    giftBox["box"].gotoAndPlay(2);
}

// The box shakes twice, rests for 20 ticks and shakes again, round and round until openGift stops
// it.
void Bath::giftShakingDone() {
    stopGift();
    after(giftRestTicks, &Bath::shakeGift);
}

void Bath::stopGift() {
    stopSound(SOUND_OBJ_SHAKE);
    // A tap may come between the two shakes; without this the half-finished count would remain.
    loopCnt = 0;
    wait.stop();
    giftBox["box"].gotoAndStop(1);
}

void Bath::openGift() {
    stopGift();
    giftBox.gotoAndStop("open");
    closeStep();
    currentWumble.gotoAndStop("laugh3");
    katy.gotoAndStop("laugh3");
    allLaugh();
    tibbyLaughs("laugh88", &Bath::reward, lastLaughTicks);
}

void Bath::reward() {
    calmCats();
    showPawScreen();
}

}  // namespace wumble
