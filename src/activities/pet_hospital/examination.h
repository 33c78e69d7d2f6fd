#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// The pet hospital's examination room. In stage 7 the doctor finds the kitten's paw broken and gets ready to operate;
/// in stage 9 he sends her home with her medicines and a balloon.
class Step6_WumbleCat : public Activity {
public:
    Step6_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

    void onBackPressed_Step() override;

private:
    /// The labels to which a beat sends the four people. Whoever is left out keeps their pose.
    struct Poses {
        std::string_view doctor;
        std::string_view nurse;
        std::string_view tibby;
        std::string_view mom;
    };

    // Set-up, timers and hints (examination.cpp).
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void afterTick() override;
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    void onTap() override;
    void actHintH();
    void actHintD();
    void markWhatIsWanted() const;

    // The examination (examination_checkup.cpp): its input,
    void tapInExamination();
    void dropInExamination();
    // the old bandage,
    void beginExamination();
    void takeWumbleFromTibby();
    void putWumbleOnTable();
    void doctorSaidLetMeSee();
    void pullBandageOff();
    void throwBandageAway();
    void bandageInDustbin();
    // the broken paw,
    void pickHammer();
    void giveHammerToDoctor();
    void startCheckUp();
    void doctorCameNearWumble();
    void doctorCheckedWumble();
    void doctorCameBack();
    void liftCheckedWumble();
    void letTibbyComfortWumble();
    void momAskedWatsWrong();
    void doctorSaidHerPawISBroken();
    void tibbyShocked();
    // Tibby's leaving,
    void putWumbleBackOnTable();
    void pamperWumble1();
    void askDoctor();
    void doctorSaidPlzWaitOutside();
    void pickTibbyAndMom();
    void sendTibbyAndMomOut();
    void nurseSaidYes();
    void tibbyMomGoneOutSide();
    // and the masks.
    void pickMask();
    void maskDoctor();
    void maskNurse();
    void docSaidLetsStartOperation();

    // The discharge (examination_discharge.cpp): its input,
    void tapInDischarge();
    void dropInDischarge();
    // the prescription,
    void beginDischarge();
    void giveNotePadToDoctor();
    void writePadDone();
    void callTibbyAndMom();
    void tibbyMomCameAtDoor();
    void pickTibbyAndMomAtDoor();
    void bringTibbyAndMomIn();
    void takePadFromDoctor();
    void givePadToNurse();
    void docSaidPlzBringMed();
    void sendNurseOut();
    void nurseGone();
    // the good news,
    void tellKittyIsFine();
    void docSaidKittyIsFine();
    void tibbySaidIWlTakeCareOfHer();
    void stopLaughing();
    void liftSleepingWumble();
    void giveSleepingWumbleToTibby();
    // the balloon,
    void nurseCame();
    void offerBalloon();
    void openGoodies();
    void goodiesOptCame();
    void chooseGoodie();
    void closeGoodies();
    void goodiesOptGone();
    void takeBalloonFromNurse();
    void giveBalloonToMom();
    // and the goodbye.
    void presentMedicines();
    void docSaidKittysMedicines();
    void tibbySaidGoodbye();
    void endLevel();

    // What the beats share (examination.cpp).
    void poseCast(const Poses& poses) const;
    void pickPropFromItsPlace();
    void takeProp();
    void liftWumbleOffTable(std::string_view look);
    void carryTibbyAndMom(std::string_view look, std::string_view area, std::string_view gesture);
    void openDoor();
    bool goodiesAreOpen() const { return balloonOpt.isAt("balloonStop2"); }
    bool isCarryingProp(std::string_view label) const { return isCarrying(dragObj) && dragObj.isAt(label); }
    bool isCarryingMask() const { return isCarryingProp("maskD") || isCarryingProp("maskN"); }

    // The clips' scripts (examination_clips.cpp).
    static void registerTibby(Scripts& clips);
    static void registerDoctor(Scripts& clips);
    static void registerNurseAndProps(Scripts& clips);

    // Where the tail of `hintD` goes.
    static constexpr Point byDoctor{179, 205};
    static constexpr Point byNurse{396, 152};
    static constexpr Point byTable{323, 398};
    static constexpr int doorClosed = 1;
    static constexpr int doorOpen = 2;

    const bool isDischarge = game.currentLevel == 9;
    const Clip doctor = child("doctor");
    const Clip nurse = child("nurse");
    const Clip wumble1 = child("wumble1");
    const Clip door = child("door");
    const Clip balloonOpt = child("balloonOpt");
    const Clip Dbaby = child("Dbaby");
    const Clip Dwumble = child("Dwumble");
    const Clip dragObj = child("dragObj");
    Clip currentMom;

    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    /// The doctor's bubble, which moves to the nurse and to the kitten for their steps.
    HintBubble hintD{*this, "hintD", 5, [this] { actHintD(); }};
    Impatience tibby{*this, currentBaby, 40, tibbyMoods()};
    Impatience doctorsPatience{*this, doctor, 35, grownUpMoods()};
    Impatience nursesPatience{*this, nurse, 35, grownUpMoods()};

    Countdown walkOut;
    Countdown medicineWait;
    std::string selectedGoodie = "normal";
    int loopCntD = 0;
    int loopCntN = 0;
};

}  // namespace wumble
