#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/activity/activity.h"
#include "game/activity/wound_hand.h"
#include "game/clips/shared_clips.h"

namespace wumble {

/// The hospital's treatment room (stage 8). The player works through seven tools in any order. The x-ray leads to a
/// bone puzzle and the bandage, the syrup is refused until the kitten has had a treat, and a last treat ends it.
class Step7_WumbleCat : public Activity, public TreatmentHost {
public:
    Step7_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    using Names = std::vector<std::string>;

    // Input, the list of jobs and the hints (treatment.cpp).
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void afterTick() override;
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    void onTap() override;
    void onRub(const Event& event) override;
    void onBackPressed_Step() override;
    bool holds(std::string_view label) const { return isCarrying() && dragObj.isAt(label); }
    bool mayPick(const std::string& tool) const;
    void offerTools() const;
    void showWhereBonesGo() const;
    void pickTool(const std::string& tool);
    void attachDragObject(const Clip& source);
    void actProp();
    void putDown(std::string_view area);
    void closePanel(const Clip& panel, std::string_view label);
    void removeToolsFromArray(const std::string& tool);
    void checkToolsArray(std::string_view tool);
    void showRandomHint();
    void actHintF();
    std::string drawFrom(Names& names);

    // Cotton, spray and powder (treatment_wounds.cpp).
    void poseKitten(std::string_view label);
    void checkWounds();
    Names untreatedSpots() const;
    std::string firstTouched(const Names& areas, std::string_view contact) const;
    void cleanWound();
    void soothePain();
    void callDustbin();
    void dustbinCame() override;
    void binCotton();
    void dustbinGone() override;
    void sprayFleas();
    void removeFlea(const std::string& flea);
    void checkFlea();
    void armPowderSpots(bool armed) const;
    bool tappedPowderSpot() const;
    void sprinkle();
    Clip cloneAtPuff(const Clip& source, Point offset) const;
    void powderDone();
    void powderSniffed();

    // The x-ray, the bone puzzle and the bandage (treatment_paw.cpp).
    void startScan();
    void sweepScanner();
    void showXRay();
    void xRayZooming();
    void xRayZoomIn();
    void replayBoneTray();
    Clip slotOf(const std::string& bone) const { return xRayZoom["bone." + bone + "_0"]; }
    void placeBone();
    void closeXRay();
    void xRayZoomOut();
    void xRayDone();
    void askForBandage();
    void layBandage();
    void pawZoomIn();
    void bandageDone() override;
    void closePaw();
    void pawZoomOut();

    // The syrup and the treats (treatment_treats.cpp).
    void giveSyrup();
    void syrupExpDone();
    void syrupDone();
    bool wantsTreat() const { return nextAction.starts_with("h_Dtreat"); }
    void offerTreat(std::string_view code);
    void plateCame();
    void tapPlate();
    void stopSparkle();
    void chooseTreat();
    void closeTreats();
    void showSparkle();
    void feedTreat();
    void plateGone();
    void treatDone();
    void yumAnimDone();
    void askForSyrup();
    void endTreatment();

    // The clips' scripts (treatment_clips.cpp).
    static void registerKitten(Scripts& clips);
    static void registerProps(Scripts& clips);
    static void registerPanels(Scripts& clips);

    const Clip wumble = child("wumble");
    const Clip dragObj = child("dragObj");
    const Clip powder1 = child("powder1");
    const Clip powderFlowers = child("powderFlowers");
    /// The newest sprinkle's cloud.
    Clip powderSmoke = child("powderSmoke");
    /// The window through which the x-ray is seen.
    const Clip abc = child("abc");
    const Clip xRayZoom = child("xRayZoom");
    const Clip boneTray = xRayZoom["bone.boneTray"];
    const Clip pawZoom = child("pawZoom");
    const Clip bandage01 = pawZoom["zoom1.bandage01"];
    const Clip plate = child("plate");
    const Clip treat = plate["plate1.treat"];
    const Clip treatOption = child("treatOption");

    HintBubble hint{*this, "hint", 5, [this] { actHintF(); }};
    Impatience kitten{*this, wumble, 50, patientMoods()};
    WoundHand woundHand{*this, [this] { return untreatedSpots(); }};
    Countdown toolBubbleWait;
    Countdown zoomWait;
    /// The sniff at the powder ended with the next tool in hand, and the powder's after-job step may still be due.
    bool powderStepOwed = false;

    /// The tools whose job is still to do. The second cotton ball and the bandage join later.
    Names toolsArray{"powder", "xRay", "cottonBall", "spray", "syrup"};

    // What still ails the kitten. A flea or pain spot and the scene's area over it have one name.
    Names fleaArray{"flea1", "flea2", "flea3", "flea4", "flea5", "flea6"};
    Names painArray{"pain1", "pain2", "pain3", "pain4"};
    bool iswound2 = true;
    bool isbandage = false;

    /// The hand's gestures that have not yet asked for another sprinkle.
    Names podwerArray{"drop_powder2", "drop_powder3", "drop_powder4", "drop_powder5"};
    int powderCnt = 0;
    int syrupCnt = 0;
    /// The bones whose slot is empty.
    Names boneArray;
    /// The close-up is closing before its job is done.
    bool xrayClosed = false;
    bool pawClosed = false;
    /// The treat chosen in the panel.
    std::string treatLabel = "normal";
};

}  // namespace wumble
