// The street's set-up, its input and its hints.

#include "activities/diary_library/street.h"

namespace wumble {
namespace {

// Clip scripts refer to sounds by these keys, so a key renamed here must be renamed in their cues
// too; "jump", for example, is used by both street cats.
constexpr SoundKey soundKeys[] = {
    plays("cityAmb", SOUND_CITY),
    plays("seeSaw", SOUND_SEE_SAW),
    plays("blackCatAngry", SOUND_ANGRY_BL),
    plays("jump", SOUND_PET_JUMP),
    plays("brownCatAngry", SOUND_ANGRY_BR),
    plays("greedy_cat_laugh", SOUND_GREEDY_CAT_LAUGH),
    plays("wumble_angry", SOUND_ANGRY_F),
    plays("cat_fight", SOUND_CAT_FIGHT),
    plays("cat_shake", SOUND_CAT_SHAKE),
    plays("oh_kitty", SOUND_OH_KITTY),
    plays("goodBye", SOUND_GOODBYE),
    plays("walk", SOUND_WALK),
    plays("shock", SOUND_SHOCK),
    plays("M_ok_bye", SOUND_MIA_OK_BYE),
    plays("mia_tense", SOUND_MIA_TENSE),
    plays("mia_sob", SOUND_MIA_SOB),
    plays("akito_tense", SOUND_AKITO_TENSE),
    plays("akito_sob", SOUND_AKITO_SOB),
};

}  // namespace

Step2_WumbleCat::Step2_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step2_WumbleCat", .firstActionDelay = 12, .soundKeys = soundKeys}) {
    // Several figures stand for the same character at different points of the story. These wait
    // off stage while begin() brings in baby11 and mia11 for the opening.
    dismiss({"baby1", "baby2", "mia1", "blackCat1", "blackCat2", "brownCat1", "brownCat2", "kalvin"});
    disarm({"hitPickBoth", "hitKeepBoth", "hitKeepBurger", "hitPickBoth2", "hitKeepBoth2"});
    putAway({"burger1", "miaBook"});
}

void Step2_WumbleCat::begin() {
    currentBaby = bringIn("baby11");
    currentBaby.gotoAndStop("talk_to_mia");
    currentMia = bringIn("mia11");
    currentMia.gotoAndStop("listen_tibby");
    bringIn("wumble1").gotoAndStop("sad");
    playEffects("cityAmb");
}

void Step2_WumbleCat::decideFirstAction() {
    currentBaby.gotoAndStop("come_in");
    currentMia.gotoAndStop("come_in");
    playEffects("walk");
}

// Nothing here has a home to return to: after a miss it stays on the finger.
void Step2_WumbleCat::onDrop() {
    // Carrying the girls fits two steps, so the step code decides which area counts: "fr_seaSaw"
    // goes with hitKeepBoth, "fr_pickMe" with hitKeepBoth2.
    if (isCarrying("Dboth") && nextAction == "fr_seaSaw" && isOver("hitKeepBoth")) {
        seatGirls();
    } else if (isCarrying("Dboth") && nextAction == "fr_pickMe" && isOver("hitKeepBoth2")) {
        setGirlsByWumble();
    } else if (isCarrying("Dburger") && nextAction == "fr_burger" && isOver("hitKeepBurger")) {
        feedWumble();
    } else if (isCarrying("Dwumble") && hintH.asks("h_Dwumble1") && isOver(currentBaby)) {
        giveWumbleToTibby();
    }
}

void Step2_WumbleCat::onTap() {
    if (str == "hitPickBoth" && hintH.asks("fr_seaSaw")) {
        pickGirls();
    } else if (str == "hitPickBurger" && hintK.asks("fr_burger")) {
        pickBurger();
    } else if (str == "kalvin" && hintK.asks("fr_wannaGo")) {
        // Kalvin, unlike the burger, gets no hand hint: actHintK() just arms him and starts his
        // impatience.
        sendKalvinOff();
    } else if (str == "hitPickBoth2" && nextAction == "fr_pickMe" && hand.isAt("pickFromSeaSaw")) {
        // This step is led by the hand and not by a bubble, so the check reads nextAction and the
        // hand's gesture.
        pickGirlsOffSeesaw();
    } else if (str == "burger1" && hintK.asks("br_burger") && hand.isAt("clickCat")) {
        tapBurger();
    } else if (str == "baby1" && hintH.asks("h_baby1")) {
        kneelDown();
    } else if (str == "wumble1" && hintH.asks("h_Dwumble1")) {
        pickWumble();
    } else if (str == "baby2" && hintH.asks("h_baby2")) {
        patWumble();
    }
}

void Step2_WumbleCat::actHintH() {
    // The prefix of the code says who grows impatient. "h_baby1" starts Tibby's waiting, an "m_"
    // code starts Mia's, and "fr_seaSaw" starts neither and just arms the girls' pick area.
    if (nextAction.starts_with("h_")) tibby.expect();
    if (nextAction.starts_with("m_")) armMia();
    if (nextAction == "fr_seaSaw") {
        arm("hitPickBoth");
        showHint("pickBoth");
    }
}

void Step2_WumbleCat::actHintK() {
    if (nextAction.starts_with("fr_")) kalvin.expect();
    if (nextAction.starts_with("m_")) armMia();
    if (nextAction == "fr_burger") {
        arm("hitPickBurger");
        showHint("pickBurger");
    }
    if (nextAction == "fr_wannaGo") arm("kalvin");
    // "br_burger" does not begin with "fr_", so Kalvin does not fret over it. onTap() accepts the
    // burger only while the hand shows "clickCat", so the hint is part of the rule and not mere
    // decoration.
    if (nextAction == "br_burger") {
        showHint("clickCat");
        arm("burger1");
    }
}

void Step2_WumbleCat::armMia() {
    mia.expect();
    arm("mia1");
}

void Step2_WumbleCat::dismiss(std::initializer_list<std::string_view> figures) {
    // The pose is blanked as well as the figure put away, so no earlier pose is left on it.
    for (const std::string_view figure : figures) pose(figure, "blank");
    putAway(figures);
}

/// A correct drop on one of the areas, each of which serves once.
void Step2_WumbleCat::putDown(std::string_view area) {
    park(area);
    endStep();
    updateScoreBar();
}

void Step2_WumbleCat::closeTibbysStep() {
    updateScoreBar();
    hideHint();
    hintH.close();
    tibby.rest();
    // Her kneeling tense pose asks for the bubble again and counts its passes. Left over, the request would open a
    // bubble with no picture and the count would skip the kitten's hiss.
    hintH.cancel();
    // The patting scene counts from 0. With 1 left over, frame 7 would skip the hiss and frame 10
    // would raise the count to 2, missing the startled reaction that belongs to pass 1.
    loopCntH = 0;
}

}  // namespace wumble
