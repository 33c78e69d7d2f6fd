#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// The street by the library (stage 2). Tibby and Mia play on the seesaw, Kalvin gives his burger to the stray
/// kitten, two street cats fight her for it, and Tibby takes her home.
class Step2_WumbleCat : public Activity {
public:
    Step2_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    // Set-up, input and hints (street.cpp).
    void begin() override;
    void decideFirstAction() override;
    void onDrop() override;
    void onTap() override;
    void actHintH();
    void actHintK();
    void armMia();

    // The story, in order (street_story.cpp): the seesaw,
    void tibbyAskForSeaSaw();
    void pickGirls();
    void seatGirls();
    // Kalvin's burger,
    void kalvinCame();
    void giveBurgerToWumble();
    void pickBurger();
    void feedWumble();
    void startEating();
    void sendKalvinOff();
    // the street cats,
    void catEntry();
    void tibbyPlayingDone();
    void pickGirlsOffSeesaw();
    void setGirlsByWumble();
    void clickCat();
    void tapBurger();
    void jumpOverWumble();
    void startFight();
    void bothShocked();
    void tibbyShocked();
    void catFightDone1();
    void catFightDone();
    void blackCatGone();
    void brownCatGone();
    // and the kitten in Tibby's arms.
    void kneelDown();
    void pickWumble();
    void giveWumbleToTibby();
    void tibbySaidPoorKitty();
    void patWumble();
    void tibbyStoodUp();
    void miaSaidBye();
    void tibbySaidBye();

    void dismiss(std::initializer_list<std::string_view> figures);
    void putDown(std::string_view area);
    void closeTibbysStep();

    // The clips' scripts (street_clips.cpp).
    static void registerChildren(Scripts& clips);
    static void registerCats(Scripts& clips);
    static void registerKneelingTibby(Scripts& clips);

    const Clip wumble1 = child("wumble1");
    Clip currentMia;
    Clip currentKalvin;

    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    /// Kalvin's bubble, which also asks for the tap on the burger.
    HintBubble hintK{*this, "hintK", 3, [this] { actHintK(); }};
    Impatience tibby{*this, currentBaby, 50, tibbyMoods()};
    Impatience kalvin{*this, currentKalvin, 35,
                      friendMoods("akito_tense", SOUND_AKITO_TENSE, "akito_sob", SOUND_AKITO_SOB)};
    Impatience mia{*this, currentMia, 50, friendMoods("mia_tense", SOUND_MIA_TENSE, "mia_sob", SOUND_MIA_SOB)};

    int loopCntBlC = 0;
    int loopCntBrn = 0;
};

}  // namespace wumble
