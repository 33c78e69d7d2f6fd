#pragma once

#include "activities/kitchen_dining/mealtime.h"

namespace wumble {

/// The dinner (stage 16). Tibby serves corn to Jake and herself and fish to the three cats; Jake gets the hiccups,
/// there are donuts and cookies, and Roxy snatches Katy's fish. Nothing that is carried here goes back by itself.
class Step12_WumbleCat : public Mealtime {
public:
    Step12_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    using Beat = void (Step12_WumbleCat::*)();

    /// The frames of the hint hand.
    enum Pointing : std::uint8_t {
        atJakesBowl = 3,
        atTibbysBowl = 4,
        atPot = 5,
        atRoxysBowl = 6,
        atKatysBowl = 7,
        atWumblesBowl = 8,
        atGlass = 10,
        atJake = 11,
        atKatysFish = 12,
    };

    /// The frames of `table1`: whose place setting it shows. The other child's pose brings its own.
    enum Settings : std::uint8_t { bothSettings = 1, tibbysSetting, jakesSetting, noSettings };

    /// One fish's way from the plate to a cat.
    struct Serving {
        std::string_view code;
        std::string_view fish;
        std::string_view bowl;
        std::string_view cat;
        Pointing pointing;
        std::string_view nextCode;
    };

    // Set-up, input and hints (dining.cpp).
    void decideFirstAction() override;
    void onDrop() override;
    void onBabyClick();
    void onJakeClick();
    void onTap() override;
    void actHintH();
    void actHintR();

    void tibbyAsks(std::string_view code);
    void jakeAsks(std::string_view code);
    void take(std::string_view copy);
    void takeFromPlate(std::string_view plate, std::string_view copy);
    void offerScoop(std::string_view look, Pointing pointing);
    /// The fish that Tibby's bubble asks for; null when it asks for none.
    const Serving* serving() const;
    void poseChildren(std::string_view label) const;
    void poseCats(std::string_view label) const;
    void laugh(std::initializer_list<std::string_view> voices, Beat followUp);

    // The story, in order (dining_story.cpp): the corn,
    void openPot();
    void dipScoop();
    void attachScoop();
    void pourScoop(const Clip& bowl, std::string_view tibbysLook);
    void attachScoop2();
    void returnScoop();
    void scoopDone();
    // the fish,
    void catsSmellFish();
    void serveFish();
    void pickFish(const Serving& turn);
    void feedCat(const Serving& turn);
    // Jake's hiccups,
    void startEating();
    void jakeFinishedCorn();
    void startleTibby();
    void tibbyAskForWater();
    void pickGlass();
    void giveWater();
    void bothLaugh();
    // the sweets,
    void jakeAskForDonuts();
    void giveDonut();
    void allLaugh2();
    void eatingDonuts();
    void laughJake();
    void tibbyAskForCookies();
    void giveTibbyCookie();
    void jakeSeesCookie();
    void jakeAskForCookies();
    void giveJakeCookie();
    void roxyJoinsJake();
    void kidsEatingDone();
    // and the quarrel.
    void roxyAskForFish();
    void startQuarrel();
    void hushRoxy();
    void finalLaugh();
    void tibbyCallsEveryoneAway();
    void iconCome();

    // The clips' scripts (dining_clips.cpp).
    static void registerDishes(Scripts& clips);
    static void registerTibby(Scripts& clips);
    static void registerJake(Scripts& clips);
    static void registerCats(Scripts& clips);
    static void registerRoxy(Scripts& clips);

    const Clip currentJake = child("jake1");
    const Clip currentRoxy = child("roxy1");
    const Clip currentKaty = child("katy1");
    const Clip currentWumble = child("wumble1");
    const Clip bowl1 = child("bowl1");  ///< The pot.
    const Clip bowl2 = child("bowl2");  ///< Tibby's.
    const Clip bowl3 = child("bowl3");  ///< Jake's.
    const Clip b1 = child("b1");        ///< Roxy's.
    const Clip table1 = child("table1");

    // Each bubble keeps its own code; `nextAction` is the one that was asked for last.
    std::string nextActionH;
    std::string nextActionJ;
    std::string nextActionR;
    HintBubble bubbleH{*this, "bubbleH", 5, [this] { actHintH(); }, nextActionH};
    HintBubble bubbleJ{*this, "bubbleJ", 5, [this] { jake.expect(); }, nextActionJ};
    HintBubble bubbleR{*this, "bubbleR", 0, [this] { actHintR(); }, nextActionR};
    Impatience tibby;
    Impatience jake;

    int scoopCntr = 0;
    int loopCntJ = 0;
    int loopCntR = 0;
};

}  // namespace wumble
