#pragma once

#include "activities/home_treatment/wounds.h"
#include "game/activity/activity.h"
#include "game/activity/wound_hand.h"
#include "game/clips/shared_clips.h"

namespace wumble {

/// First aid at home (stage 4). A tray offers two panels of four tools, each panel in any order: tweezer,
/// thermometer, cream and band-aids; then brush, bandage, cotton ball and towel.
class Step4_WumbleCat : public Activity, public TreatmentHost {
public:
    Step4_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    // Set-up, the tick, the two characters, the hints and the ending (first_aid.cpp).
    void begin() override;
    void decideFirstAction() override;
    void beforeTick() override;
    void onTick() override;
    void afterTick() override;
    void poseTibby(std::string_view label);
    void poseKitten(std::string_view label);
    void sayIdleLine();
    void expDone();
    void actHintH();
    void showRandomHint();
    std::vector<std::string> untreatedSpots() const;
    std::vector<std::string> getHintArray();
    void startLaughing(std::string_view label);
    void stopLaughing(std::string_view kittenLabel, std::string_view tool);
    void sayThanks();
    void tibbySaidThanku();

    // The tray of tools, and where a tap or a move leads (first_aid_tools.cpp).
    void startCleaningWound();
    void toolsPopupCame();
    void toolsPopupGone();
    Clip toolPicture(std::string_view tool) const;
    bool isToDo(std::string_view tool) const;
    bool isLocked(std::string_view tool) const;
    void showWhatCanBePicked() const;
    void pickTool(const std::string& tool);
    void attachDragObject(const std::string& thing);
    void actProp(std::string_view thing);
    void putBack(std::string_view tool);
    void checkToolsArray(std::string_view tool);
    void onTap() override;
    void onDrop() override;
    void onRub(const Event& event) override;
    void onMiss() override;
    void onReturned() override;
    void putDown();
    std::string spotUnderTool(std::string_view kind) const;
    void spotTreated(std::string_view spot);

    // The dustbin and the paw close-up, which serve several tools (first_aid_tools.cpp).
    void dustbinCame() override;
    void dropInDustbin();
    void garbageDropped() override;
    void dustbinGone() override;
    void openCloseUp(std::string_view view);
    void pawZoomIn();
    void pawZoomOut();

    // The first panel's stories (first_aid_panel1.cpp): the thorn,
    void touchThorn();
    void pawExpDone();
    void tibbySaidLetUsRemoveThorn();
    Clip bigThorn() const { return pawZoom["zoom1.paw1.paw2.thorn"]; }
    void pullThorn();
    void halfThornRemoved();
    void pawMovedBack();
    void thornDone();
    void laughedAboutThorn() { stopLaughing("sad", "tweezer"); }
    // the thermometer and the treat,
    void offerThermometer();
    void wumbleSaidNoToThermometer();
    void tibbySaidShhh();
    void plateCame();
    /// The plate waits, dim, for the hand that points at its treat.
    bool treatActs() const;
    void tapTreat();
    void feedTreat();
    bool needsMoreSpoonfuls() const;
    void attachSpoon();
    void refillSpoon();
    void treatDone();
    void tookThermometer();
    void showTemperature();
    void thermometerDone();
    // the cream,
    void rubCream();
    void treatmentDone();
    // and the band-aids.
    void stickBandAid();
    void highlightBandAids();
    void peelBandAid();
    void bandAidBinned();
    void laughedAboutBandAids() { stopLaughing("normal", "bandAid"); }

    // The second panel's stories (first_aid_panel2.cpp).
    void sweepBrush();
    void leafDone();
    void touchSorePaw();
    void tibbySaidPlzDntCry();
    void layBandageOnPaw();
    void pickRoll();
    void wrapPaw();
    void bandageDone() override;
    void pawWrapped();
    void leaveCloseUp();
    void rubGraze();
    void wipeDirt(const std::string& spot);

    // The two design panels (first_aid_designs.cpp).
    void openBandAidPanel();
    void openTreatPanel();
    Clip openPanel() const;
    void tapOnPanel();
    void onBackPressed_Step() override;
    void closePanel();
    void bandAidPanelClosed();
    void treatPanelClosed();
    bool showSparkle(std::string_view design, Point place);
    void stopSparkle() const;

    // The clips' scripts (first_aid_clips.cpp).
    static void registerTibby(Scripts& clips);
    static void registerKitten(Scripts& clips);
    static void registerProps(Scripts& clips);

    const Clip wumble = child("wumble");
    const Clip toolsPopup = child("toolsPopup");
    const Clip pawZoom = child("pawZoom");
    const Clip dustbin = child("dustbin");
    const Clip plate = child("plate");
    const Clip biscuit = plate["plate1.biscuit"];
    const Clip Dbiscuit = child("Dbiscuit");
    const Clip bandAidOption = child("bandAidOption");
    const Clip biscuitOption = child("biscuitOption");
    const Clip thermometer1 = child("thermometer1");
    const Clip starAnim = child("starAnim");

    Wounds wounds{wumble, pawZoom};
    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    /// Tibby does not grow sad here: when her time is up she says an idle line.
    Impatience tibby{*this, currentBaby, 50, {}};
    Impatience kitten;
    Highlight blink{*this, {.chimeTick = 4}};
    WoundHand woundHand{*this, [this] { return getHintArray(); }};
    Countdown toolHint;
    Countdown bandAidTimer;

    /// The panel that the tray shows, 1 or 2, and its tools that are not done yet.
    int toolPannelCnt = 0;
    std::vector<std::string> toolsArray;
    /// The idle lines of the present pair that Tibby has not said yet.
    std::vector<std::string_view> expArray;
    /// What is falling into the dustbin.
    std::string_view rubbish;

    std::string biscuitLabel = "normal";
    int thermometerCnt = 0;
    int spoonCnt = 0;
    int temperature = 50;
    int applyBandAidCnt = 0;
    bool canPeel = false;
    bool sorePawTouched = false;
    /// The player has left the close-up without wrapping the paw.
    bool pawClosed = false;
};

}  // namespace wumble
