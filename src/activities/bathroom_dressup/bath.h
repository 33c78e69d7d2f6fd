#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/activity/activity.h"
#include "game/activity/wound_hand.h"

namespace wumble {

/// The bath (stage 11). Tibby takes off the kitten's bandage and bathes her with eight tools in a fixed order, while
/// Katy gets in the way. Only the prop of the current step takes taps, and each scene ends in a laugh.
class Step8_WumbleCat : public Activity {
public:
    Step8_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);
    void onBackPressed_Step() override;

private:
    using Beat = void (Step8_WumbleCat::*)();

    static constexpr Point byTibby{583, 136};
    static constexpr int laughTicks = 10;
    static constexpr int breatherTicks = 3;

    // Set-up, input and hints (bath.cpp).
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void afterTick() override;
    void onTap() override;
    void tapOnPanels();
    void pickTool();
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    void onRub(const Event& event) override;
    void touchKitten();
    void actHintH();

    std::vector<std::string> spotsLeft() const;
    bool holds(std::string_view thing) const { return isCarrying(dragObj) && dragObj.isAt(thing); }
    void hold(std::string_view thing);
    void take(std::string_view thing);
    void takeReturnable(std::string_view prop);
    void leaveCopyAt(Point place);
    void restrictPick() const;
    void finishTool(std::string_view tool);
    using Activity::ask;
    void ask(std::string_view code);
    void askForTool(std::string_view code);
    void closeStep();
    void after(int ticks, Beat then);
    void tibbyLaughs(std::string_view label, Beat then, int ticks = laughTicks);
    void laughEnded();
    void allLaugh();
    void calmCats() const;
    void checkHair() const;
    /// The plate waits, dim, while Tibby talks.
    bool plateActs() const { return !busy && plate.isAt("plateStop2"); }

    // The way into the tub, and the treat (bath_arrival.cpp).
    void doorKnocking();
    void openDoor();
    void tibbyCameToBathroom();
    void tibbySaidLetsRemoveBandage();
    void pickBandage();
    void throwBandageAway();
    void bandageInDustbin();
    void dropBandageInDustbin();
    void pickKitten();
    void putKittenInTub();
    void tibbySaidKittysBathTimeUseTools();
    void splash();
    void splashingDone();
    void askForScrubber();
    void refuseScrubber();
    void tibbySaidHwAbtTreat();
    void plateCame();
    void openBiscuitPanel();
    void chooseBiscuit();
    void bZoomDone();
    void pickBiscuit();
    void stopPlateSparkle() const;
    void plateGone();
    void feedKitten();
    void treatDone();
    void askForBall();
    void giveBallToKaty();
    void tibbyAskForScrubber2();

    // Shower, soap and towels (bath_washing.cpp).
    void askForShower(std::string_view code, std::string_view gesture);
    void askForFirstShower();
    void runShower();
    void showerDone();
    void askForSoap();
    void showSoapSpots(bool shown) const;
    void dropSoap();
    void soapLanded();
    void markFoamPatches() const;
    void rubFoam();
    void foamComplete();
    void bubbleBurst();
    void askForSecondShower();
    void rinseFoam();
    void bodyShakeDone2();
    void askForDrain();
    void drainTub();
    void waterGone();
    void coverFace();
    void towelThrowDone();
    void askForTowelBack();
    void takeTowelFromKaty();
    void hangTowelUp();
    void pickSecondTowel();
    void wipe(const Clip& spot);
    void askForDryer();

    // Dryer, brush, powder, toy and gift (bath_grooming.cpp).
    void blowDry();
    void tibbySaidIWlCalUWumble();
    void askForBrush();
    void stickBrush();
    void combGotStuck();
    void tibbySaidDntHurtHer();
    void brush();
    void askForPowder();
    void puffPowder();
    void powderLanded();
    void powderDone();
    void sneezeDone();
    void catsJoinInLaugh();
    void askForNailCutter();
    void refuseNailCutter();
    void tibbyAskForToy();
    void giveToy();
    void katyIndex();
    void toyPlayDone();
    void toyPlayDone2();
    void finishNails();
    void checkToolsArray(std::string_view tool);
    void giftAppeared();
    void shakeGift();
    void giftShakingDone();
    void stopGift();
    void openGift();
    void reward();

    // The close-up: dirty paws, the stuck brush and the nails (bath_close_up.cpp).
    Clip f1() const { return wumbleZoom["f1"]; }
    bool showsTangle() const;
    void openCloseUp(std::string_view view);
    void closeCloseUp();
    void wumbleZoomIn();
    void wumbleZoomOut();
    void scrub(const Clip& spot);
    void pawSparkled();
    void pullAtTangle();
    void tangleLoosened();
    void hairbrushRemoved();
    void leaveTangle();
    void cutNail();
    void nailCutterDone();
    void showSecondPaw();

    // The clips' scripts (bath_clips.cpp).
    static void registerTibby(Scripts& clips);
    static void registerKitten(Scripts& clips);
    static void registerKaty(Scripts& clips);
    static void registerProps(Scripts& clips);
    static void registerCloseUp(Scripts& clips);

    const Clip katy = child("katy");
    const Clip bathtub = child("bathtub");
    /// The kitten in the tub. Until then Tibby's poses show her.
    const Clip currentWumble = child("bathtub.wumble1");
    const Clip dragObj = child("dragObj");
    const Clip plate = child("plate");
    const Clip bZoom = child("bZoom");
    const Clip wumbleZoom = child("wumbleZoom");
    const Clip giftBox = child("giftBox");

    /// The one bubble, which moves to whoever asks.
    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    Impatience tibby{*this, currentBaby, 35, tibbyMoods()};
    /// Rubs over a spot still to be scrubbed, foamed or wiped, or taps on a nail still to be cut.
    WoundHand spotHand{*this, [this] { return spotsLeft(); }};

    Beat afterLaugh = nullptr;
    /// The story's one short wait at a time, and what follows it.
    Countdown wait;
    int waitTicks = 0;
    Beat afterWait = nullptr;

    /// The tools that are still to be used.
    std::set<std::string_view> toolsArray{"hairDryer",  "hairBrush",  "powder", "scrubber",
                                          "nailCutter", "liquidSoap", "shower", "towel"};
    /// The look of the kitten's fur: "normal", "water", "hairDryer" or "afterDryer".
    std::string_view hairLabel = "normal";
    /// The chosen biscuit, "b1" to "b6".
    std::string bLabel;
    bool isSoapDone = false;
    bool zoomClosed = false;
    Clip currentNail;

    int dropCntr = 0;
    int pCntr = 0;
    int dryerCnt = 0;
    int curlCnt = 0;
    int spotsWiped = 0;
    int spotsScrubbed = 0;
    int nailsCut = 0;
    /// The gift box's shakes.
    int loopCnt = 0;
};

}  // namespace wumble
