#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/kitchen_dining/mealtime.h"

namespace wumble {

/// The kitchen (stage 15). Tibby grills corn, fries fish, lays the table and takes the juice to the living room.
class Step11_WumbleCat : public Mealtime {
public:
    Step11_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    using Beat = void (Step11_WumbleCat::*)();

    /// The frames of the hint hand, by what each points at. Some taps count only under their own frame.
    enum Pointing : int {
        atNothing = 1,
        atPlaceByGrill,
        atBasketPlace,
        atPot,
        atSwitch,
        atGrill,
        atCloseUpCorn,
        atFridge,
        atLemon,
        atPotPlace,
        atFridgeForFish,
        atFreezer,
        atFishPlate,
        atPlateForCookedFish,
        atFishOnTable,
        atPlaceByTable,
        atPotOnTable,
        atGlasses,
        atGlassesOnTable,
        atTrayOnTable,
        atJuiceGlasses,
        atSalt,
        atSmallBowl,
        atWater,
    };

    /// Where a carried thing is after a miss.
    enum class Miss : std::uint8_t { stays, returns };
    /// What becomes of the bubble in the course of a step.
    enum class Bubble : std::uint8_t {
        closesWhenDone,
        /// The drop counts as soon as the code is set.
        notNeeded,
        closesAtPick,
        staysOpen,
    };

    /// One thing that Tibby asks for: tap `source` and, if it has a `copy`, carry that to `target`.
    struct Errand {
        std::string_view code;
        std::string_view source;
        std::string_view copy;
        std::string_view target;
        Beat done = nullptr;
        Miss miss = Miss::stays;
        /// The hint hand before the tap, and while the thing is carried.
        Pointing before = atNothing;
        Pointing carrying = atNothing;
        Bubble bubble = Bubble::closesWhenDone;
        /// In place of making the source tappable when the bubble opens.
        Beat offer = nullptr;
        /// In place of hiding the source when it is picked.
        Beat take = nullptr;
    };

    /// In the order of the story (kitchen_errands.cpp).
    static std::span<const Errand> errands();

    // Set-up, input and hints (kitchen.cpp).
    void setScreen();
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    void onTap() override;
    void actHintH();
    const Errand* currentErrand() const { return stepAskedFor(errands()); }
    const Errand* errandOfTap() const;
    void pick(const Errand& errand);
    void finish(const Errand& errand);
    void tapFridge();
    void openFridge(Pointing next);
    void offerFridge();

    using Activity::ask;
    void ask(std::string_view code);
    void laugh(std::string_view label, Beat afterwards);
    void laughAndAsk(std::string_view label, std::string_view code);
    void moveTibbyTo(std::string_view figure, std::string_view label);
    void workWith(std::string_view prop, std::string_view label);
    void finishWorkWith(std::string_view prop);
    void turnSwitch(std::string_view label);
    void takeTibby();

    // The corn (kitchen_corn.cpp): grilling it,
    void decideFirstAction() override;
    void tibbyCameInside();
    void setTibbyAtGrill();
    void placeObjects();
    void randomHint();
    void placeBasket();
    void placePot();
    void lightGrillForCorn();
    void takeCob();
    void grillCorn();
    void smellDone();
    void switchOffAfterCorn();
    void offerCookedCorn();
    void clearGrill();
    void putCornInPot();
    // seasoning it,
    void tibbyWentOtherSide();
    void stripCob();
    void cornPillingDone();
    void oopsDone();
    void squeezeLemon();
    void lemonDone();
    void saltCorn();
    void saltDone();
    void stirCorn();
    void spatualaDone();
    // tasting it and putting it by.
    void dipSpoon();
    void attachScoop();
    void fillSmallBowl();
    void tibbyAskForTest();
    void tasteCorn();
    void spoonDone();
    void coverPot();
    void placeBowl();
    void putPotBy();
    void thinkOfFish();

    // The close-up of the grill (kitchen_corn_game.cpp).
    void openCornGame();
    void startCooking();
    void onCookingTimer();
    void turnCorn();
    void cornCookingDone();

    // The fish (kitchen_fish.cpp): fetching them,
    void appearAllEquipments();
    void equipmentsAppeared();
    void openFreezer();
    void takeFrozenFish();
    void placeFishPlate();
    void tibbyWentBack();
    void offerOneFish();
    void takeOneFish();
    void showFishToTibby();
    void putFishBack();
    // frying them,
    void lightGrillForFish();
    void pourOil();
    void oilDone();
    void takeAllFish();
    void fryFish();
    void tibbyAskForSpatuala();
    void turnFish();
    void fishTurningDone();
    void tibbyAskForWater();
    void takeWater();
    void drinkWater();
    void waterDrinkingDone();
    void putGlassDown();
    void turnFishAgain();
    void turnFishOnceMore();
    void fishTurningDone2();
    void fishTurned();
    void laughAtFish();
    void switchOffAfterFish();
    // and seasoning them.
    void takeCookedFish();
    void plateCookedFish();
    void saltFish();
    void tibbyAskForPepper();
    void pepperFish();
    void sprinkleDone();
    void praiseFish();
    void disappearTools();

    // The dining table (kitchen_table.cpp).
    void placeFishOnTable();
    void serveFish();
    void setTibbyAtTable();
    void serveCorn();
    void takeGlasses();
    void serveGlasses();
    void placeTray();
    void pourJuice();
    void juicePoured();
    void attachJuice();
    void juicePouringDone();
    void giveTray();
    void sayThanks();
    void wannaGoNow();
    void leaveKitchen();

    // The clips' scripts (kitchen_clips.cpp).
    static void registerCornPoses(Scripts& clips);
    static void registerFishPoses(Scripts& clips);
    static void registerCornProps(Scripts& clips);
    static void registerFishProps(Scripts& clips);
    static void registerTableClips(Scripts& clips);

    static constexpr Point bubbleByTable{130, 189};
    static constexpr Point bubbleByGrill{301.75F, 203.8F};
    static constexpr Point bubbleByPot{546.25F, 203.9F};
    static constexpr Point bubbleByFreezer{595.3F, 138.6F};
    static constexpr std::array<std::string_view, 3> doors{"door1", "door2", "door3"};

    // The kitchen is built afresh after the corn game, so its props are reached by name, never by a kept handle.
    HintBubble bubbleH{*this, "bubbleH", 5, [this] { actHintH(); }};
    Impatience tibby{*this, currentBaby, patience, tibbyMealtimeMoods()};

    /// The codes that come in a random order and have not been drawn yet.
    std::vector<std::string_view> objArray{"fr_cornBasket", "fr_bowl"};
    /// The fish that Tibby is shown.
    Clip currentMC;
    /// Glasses of juice poured.
    int spCntr = 0;

    /// How the player left the cupboard doors before the close-up.
    std::array<std::string, doors.size()> doorLabels;
    Timer cookingTimer{*this};
    int cornCookingCntr = 0;
};

}  // namespace wumble
