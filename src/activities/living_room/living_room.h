#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/activity/activity.h"
#include "game/clips/shared_clips.h"

namespace wumble {

/// The living room at home, with Mom and the house cat Katy. Tibby brings the hurt kitten home (stage 3), cheers
/// her up with a toy and milk until her bandage bleeds (stage 5), and calms the jealous Katy (stage 10).
class Step3_WumbleCat : public Activity, public RoomIconHost {
public:
    Step3_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

    void onBackPressed_Step() override;
    void roomIconArrived(const Clip& icon) override;

private:
    using Beat = void (Step3_WumbleCat::*)();
    struct Errand;
    struct Touch;

    // Set-up, waits and hints (living_room.cpp).
    static Moods tibbysMoods();
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void afterTick() override;
    /// The room icon waits, dim, until the hint hand points at it.
    bool iconActs() const { return hintArrow.isAt("iconStop") && hand.isAt("click_icon"); }
    void actHintH();
    void actHintM();
    HintBubble& bubbleOf(bool tibbys) { return tibbys ? hintH : hintM; }
    /// Who waits for the step that a bubble asks for: Tibby in hers, Mom in Mom's.
    Impatience& askerOf(bool tibbys) { return tibbys ? tibby : mom; }
    Clip enter(std::string_view figure, std::string_view label) const;
    static void leave(const Clip& figure);
    void tibbyHolds(std::string_view label, std::string_view kittensLook) const;
    void laughThen(Beat next);
    void dressLegs(std::string_view left, std::string_view right);

    // Taps, picks and drops (input.cpp).
    static std::span<const Errand> errands();
    static std::span<const Touch> touches();
    void onTap() override;
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    bool tapForStory();
    void pick(const Errand& wanted);
    Clip thingAskedFor();

    // The toy panel (toy_panel.cpp).
    bool tapToyPanel();
    void openToyPanel();
    void closeToyPanel(std::string_view chosen);
    void showSparkle();
    void takeToy();

    // Stage 3, in order (homecoming.cpp).
    void beginHomecoming();
    void tibbyComesIn();
    void tibbyCameInWumble();
    void setTibbyByMom();
    void tibbySaidThisKittyIsHurt();
    void momSaidDntWry();
    void giveFirstAidToMom();
    void momReachesForWumble();
    void triedToTakeWumble();
    void tibbySaidMomWantsToHelp();
    void thinkPillowDone();
    void putFirstAidBack();
    void sendMomForPillow();
    void momCameWithPillow();
    void takeFromMom();
    void layPillowOnTable();
    void seatMomAgain();
    void tibbyBringsWumbleToPillow();
    void wumblePlaced();
    void tibbyPlacedWumbleOnPillow();
    void tibbySaidIwlCleanWounds();

    // Stage 5, in order (playtime.cpp): the toy,
    void beginPlaytime();
    void wumbleSleeps();
    void wakeWumble();
    void wumbleWokeUp();
    void thinkToyDone();
    void giveToyToTibby();
    void snatchWoolBall();
    void caughtInWool();
    void untangleWumble();
    void playToyDone();
    void tibbyWantsToSit();
    // the jealous Katy,
    void seatTibby();
    void thinkPillowKDone();
    void letKatyOnTable();
    void katyJumpedOnTable();
    void wumbleOnTibbyLap();
    void tibbyScoldKaty1();
    // the milk,
    void momThinksOfTreat();
    void katy2Jumping();
    void sendMomForMilk();
    void giveToyToKaty();
    void momBringsMilk();
    void momCameWithMilk();
    void takePillow();
    void layPillowOnSofa();
    void takeWumblesBowl();
    void serveWumble();
    void serveKaty();
    void seatMomByCats();
    void takeWumbleOffLap();
    void setWumbleAtBowl();
    // and the bleeding bandage.
    void bandageBleeds();
    void wumbleMeowedInPain();
    void shockDone();
    void standTibbyUp();
    void moveBowlAway();
    void pickedWumble();
    void takeHerToHospital();

    // Stage 10, in order (jealousy.cpp).
    void beginJealousy();
    void giveBookToTibby();
    void katyComing();
    void katyWantTable();
    void letKatyAtBalloon();
    void katyJumpedOnTable1();
    void katyPulledBalloon();
    void tibbyWannaGoNearTable();
    void putBookBack();
    void setTibbyByTable();
    void liftWumble();
    void giveWumbleToTibby();
    void bothLaugh();
    void katyScaresWumble();
    void katyScaredWumble();
    void thinking();
    void katyJump();
    void katyWannaGoBathroom();
    void sendKatyOut();
    void tibbyLaugh();
    void showBathIcon();
    void clickOnBathIcon();

    // The clips' scripts (clips.cpp).
    static void registerHeldKitten(Scripts& clips);
    static void registerTibby(Scripts& clips);
    static void registerToys(Scripts& clips);
    static void registerWumble(Scripts& clips);
    static void registerKaty(Scripts& clips);
    static void registerMom(Scripts& clips);

    static constexpr Point bubbleBySofa{513, 234};
    static constexpr Point bubbleByTable{331, 272};
    static constexpr Point bubbleByDoor{646, 161};

    // The figures in use. Each is empty until its character has come in.
    Clip currentMom;
    Clip currentKaty;
    Clip currentWumble;

    const Clip toyOption = child("toyOption");
    const Clip hintArrow = child("hintArrow");
    const Clip twinkle = child("twinkle");

    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    /// Mom's bubble, which also speaks for Katy.
    HintBubble hintM{*this, "hintM", 4, [this] { actHintM(); }};
    Impatience tibby{*this, currentBaby, 35, tibbysMoods()};
    Impatience mom{*this, currentMom, 35, grownUpMoods()};
    Highlight glow{*this, {.timeToBlink = 10, .colour = glowGreen}};

    /// Tibby gets her breath back before she tells Mom of the kitten.
    Countdown beforeTelling;

    /// The step to which the thing picked last belongs.
    const Errand* errand = nullptr;
    /// The chosen toy, "toy01" to "toy06", or "normal" for none.
    std::string toyLabel = "normal";
    /// The kitten's bowl has been taken from Mom's tray.
    bool pick1 = false;
};

}  // namespace wumble
