// Stage 3, beat by beat: Tibby brings the hurt kitten home, and Mom fetches the first-aid box and a pillow.

#include "activities/living_room/living_room.h"

namespace wumble {
namespace {

/// Where Mom sits down again. In her first place, Tibby's bubble would cover her face.
constexpr float sofasLeftEnd = 312;

}  // namespace

void Step3_WumbleCat::beginHomecoming() {
    const bool reads = stage.random.below(2) == 0;
    currentMom = enter("mom1", reads ? "reading_book" : "knitting");
    // The wool or the book is off the set while Mom has it in her hands, so the one hidden must
    // match the pose above. setTibbyByMom() shows both again and need not know which was drawn.
    child(reads ? "bookM" : "wool").hide();
}

void Step3_WumbleCat::tibbyComesIn() {
    nextAction = "h_baby1";
    currentBaby = enter("baby1", "come_in_wumble");
    playEffects("appear");
}

void Step3_WumbleCat::tibbyCameInWumble() {
    currentBaby.gotoAndStop("normal_wumble");
    hintH.request();
}

void Step3_WumbleCat::setTibbyByMom() {
    currentBaby = enter("baby2", "normal_wumble");
    hintH.place(bubbleBySofa, mirrored);
    child("wool").show();
    child("bookM").show();
    currentMom.gotoAndStop("shock2");
    playEffects("M_shock");
    // Mom's bubble does not ask yet. onTick() lets Tibby speak first, and momSaidDntWry() requests
    // the bubble for this step.
    nextAction = "m_DfirstAid";
    beforeTelling.start();
}

void Step3_WumbleCat::tibbySaidThisKittyIsHurt() {
    currentBaby.gotoAndStop("look_mom1");
    currentMom.gotoAndStop("dnt_worry_i_wl_gt_firstAid");
}

void Step3_WumbleCat::momSaidDntWry() {
    currentBaby.gotoAndStop("normal_wumble");
    currentMom.gotoAndStop("normal");
    hintM.request();
}

// The kitten does not let Mom touch her.

void Step3_WumbleCat::giveFirstAidToMom() {
    currentMom.gotoAndStop("normal_firstAid");
    // A tap this time, not a thing to carry: actHintM() arms hitKitty for this code, and
    // tapForStory() disarms it again.
    ask(hintM, "m_kitty");
}

void Step3_WumbleCat::momReachesForWumble() {
    loopCntM = 0;
    currentMom.gotoAndStop("take_wumble");
    // Named early. The failed try and Mom's thought of a pillow play out first, and then
    // thinkPillowDone() requests the bubble.
    nextAction = "m_mom1";
}

void Step3_WumbleCat::triedToTakeWumble() {
    currentBaby.gotoAndStop("mom_wants_to_help_u");
    currentMom.gotoAndStop("scared_firstAid");
    playEffects("M_shock");
}

void Step3_WumbleCat::tibbySaidMomWantsToHelp() {
    currentBaby.gotoAndStop("pat_on_head");
    currentMom.gotoAndStop("think_pillow");
}

// The pillow.

void Step3_WumbleCat::thinkPillowDone() {
    currentMom.gotoAndStop("normal_firstAid");
    hintM.request();
}

// The picked beat of m_mom1. Mom's own clip is already blank when it runs, so the box that she
// held has to stand on the set again.
void Step3_WumbleCat::putFirstAidBack() {
    child("firstAid").show();
}

void Step3_WumbleCat::sendMomForPillow() {
    currentMom = enter("mom2", "goto_room");
    hintM.place(bubbleByDoor, mirrored);
    playEffects("appear");
    nextAction = "m_Dpillow";
}

void Step3_WumbleCat::momCameWithPillow() {
    currentMom.gotoAndStop("normal_pillow");
    hintM.request();
}

/// The pillow, or the last bowl: her hands are empty now.
void Step3_WumbleCat::takeFromMom() {
    currentMom.gotoAndStop("normal");
    // Picking a thing from her hands leaves the bubble open, so her wait is counted anew from
    // here.
    mom.responseTime = 0;
}

void Step3_WumbleCat::layPillowOnTable() {
    bringIn("pillow");
    currentMom.gotoAndStop("normal");
    // Undoes what actHintM() switched on for m_Dpillow, since she no longer holds anything to be
    // tapped.
    currentMom.setChildTaps(false);
    ask(hintM, "m_mom2");
}

void Step3_WumbleCat::seatMomAgain() {
    currentMom = enter("mom1", "normal");
    currentMom.setX(sofasLeftEnd);
    currentBaby.gotoAndStop("normal_wumble");
    ask(hintH, "h_Dpillow");
}

void Step3_WumbleCat::tibbyBringsWumbleToPillow() {
    currentBaby.gotoAndStop("put_wumble_on_pillow");
    nextAction = "h_Dwumble";
}

void Step3_WumbleCat::wumblePlaced() {
    child("pillowRinkle").show();
    // The kitten gets a clip of her own here for the first time in this stage. Before this,
    // Tibby's poses carried her.
    currentWumble = enter("wumble1", "sad");
}

void Step3_WumbleCat::tibbyPlacedWumbleOnPillow() {
    currentBaby.gotoAndStop("i_wl_clean_ur_wounds");
}

void Step3_WumbleCat::tibbySaidIwlCleanWounds() {
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

}  // namespace wumble
