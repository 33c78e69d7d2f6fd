#pragma once

#include <array>

#include "game/activity/activity.h"
#include "game/clips/shared_clips.h"

namespace wumble {

/// The living room on the day of Jake and Roxy's visit. Tibby gives her cats milk and rings Jake (stage 13), welcomes
/// her guests with juice (stage 17), and makes peace among the three cats before a photo is taken (stage 18).
class Step10_WumbleCat : public Activity, public RoomIconHost {
public:
    Step10_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    using Beat = void (Step10_WumbleCat::*)();

    /// What the player does while a bubble shows a code: one tap, or a pick and a drop.
    struct StoryStep {
        std::string_view code;
        HintBubble Step10_WumbleCat::*bubble;
        /// A tap on either of these starts the step.
        std::array<std::string_view, 2> sources;
        /// What follows once the step is done.
        Beat done;
        /// Puts the copy on the finger; without it, the tap is the whole step.
        Beat pick = nullptr;
        std::string_view target;
        /// Where the hint hand points meanwhile.
        std::string_view gesture;

        bool startsAt(std::string_view name) const {
            return !name.empty() && (name == sources[0] || name == sources[1]);
        }
    };

    // Set-up, input and hints (visit.cpp).
    void begin() override;
    void decideFirstAction() override;
    void onTap() override;
    void onDrop() override;
    void onMiss() override;
    void onReturned() override;
    void onRewardTaken() override;
    const StoryStep* currentStep() const { return stepAskedFor(steps); }
    void pointAtTarget(const StoryStep& step);
    void finishStep(const StoryStep& step);
    void forgetTarget();
    void beckon(std::string_view label) const;
    void actHintH();
    void actHint();
    void actHintJ();

    // What the three stories share (visit.cpp).
    Clip enter(std::string_view figure, Frame frame) const;
    Clip copyAt(std::string_view copy, Frame frame) const;
    void pickLooseThing();
    void pickTibby();
    void carryChildren(std::string_view who);
    void takeFromTibby(std::string_view item);
    void poseChildren(std::string_view tibbys, std::string_view jakes) const;
    void poseCats(std::string_view label) const;
    void sendAllToNormal();

    // Stage 13 (milk_story.cpp): the ball and Katy's temper,
    static std::span<const StoryStep> milkSteps();
    void beginMilk();
    void throwBall();
    void katyComing();
    void katyWannaGoOnTable();
    void jumpOnTable();
    void katyJumpedOnTable();
    void wumbleScared();
    void tibbyNoDone();
    void standByTable(std::string_view label);
    void askForKatysBall();
    void giveKatyBall();
    void pickScaredWumble();
    void patWumble();
    void thinkDone();
    void pickCalmWumble();
    void setWumbleOnTable();
    // the milk,
    void goInside();
    void fetchMilk();
    void startTimer();
    void tibbyWentIn();
    void tibbyCameWithTray();
    void pickMilk();
    void serveMilk();
    void callKaty();
    void katyTumbledMilk();
    void pickBroom();
    void onRub(const Event& event) override;
    void floorIsClean();
    void shareMilk();
    void gaveMilkToKaty();
    void katyDrinks();
    void disappearBowls();
    void milkLaughDone();
    // and the phone call.
    void thinkOfJake();
    void bothResting();
    void think1Done();
    void dial();
    void phoneCallDone();
    void think2Done();
    void fetchJuice();

    // Stage 17 (guests_story.cpp).
    static std::span<const StoryStep> guestSteps();
    void beginGuests();
    void pickJuice();
    void serveJuice();
    void pickTreat();
    void serveTreat();
    void seatTibby();
    void readBook();
    void jakeRoxyCome();
    void jakeSaidHiTibby();
    void tibbySaidHiJake();
    void pickJake();
    void seatJake();
    void pickGlass();
    void giveJakeJuice();
    void giveTibbyJuice();
    void pickRoxy();
    void setRoxyByTreat();
    void emptyGlass(std::string_view glass) const;
    void juiceDone();
    void wakeCats();
    void bothWannComeNearTable();
    void tibbySaidLetsHaveTreat();
    void roomIconArrived(const Clip& icon) override;

    // Stage 18 (quarrel_story.cpp): the surprise treat,
    static std::span<const StoryStep> quarrelSteps();
    void beginQuarrel();
    void pickAllThree();
    void seatAllThree();
    void pickBothCats();
    void setCatsOnTable();
    void startChat();
    void pickBothChildren();
    void standByCats();
    void introduceWumble();
    void tibbyIntroduceDone();
    void jakeTryToTouchWumble();
    void tibbyPatDone();
    void tibbySaidSurpriseTreat();
    void pickTreatBowl();
    void serveTreatBowl();
    void setCatsAtBowl();
    void setRoxyAtBowl();
    // the quarrel,
    void startQuarrel();
    void katyScaredWentBack();
    void katyWannaEat();
    void sendKatyForward();
    void askToClick();
    void fluffUp();
    void wumbleScaredRoxy();
    void roxyScared();
    void clickOnRoxy();
    void startFight();
    void bothWannaGo();
    void bothShocked();
    // and the peace.
    void jakeAskForRoxy();
    void giveRoxyToJake();
    void tibbyAskForPamper();
    void pickAngryWumble();
    void pamperWumble();
    void keepDownWumble();
    void takePetFromTibby();
    void setWumbleDown();
    void pickKaty();
    void pamperKaty();
    void keepDownKaty();
    void setKatyDown();
    void allLaugh();
    void askForCuddle();
    void cuddleWumble();
    void katyCuddleWumble();
    void wumbleAskForRoxy();
    void takeRoxyFromJake();
    void bringRoxyBack();
    void shareTreat();
    void disappearTreat();
    void playBall();
    void finalLaugh();
    void finalLaughDone();

    // The choice of juice or food (choice_panel.cpp).
    struct Choice;
    const Choice* currentChoice() const;
    void offerChoice();
    void withdrawChoice();
    void tapChoice();
    void openPanel(const Choice& choice);
    void choose(const Choice& choice);
    void onBackPressed_Step() override;
    void pannelGone();
    void stopSparkle();

    // The end of stage 18 (photo.cpp).
    void tibbySaysCheese();
    void tibbyAskForCamera();
    void takePhoto();
    void createSignature();
    void tapPhoto();
    void dropSticker();
    void trackSticker();
    void giveGlowToArrow();
    void clearCorners();

    // The clips' scripts (visit_clips.cpp).
    static void registerMilkClips(Scripts& clips);
    static void registerGuestClips(Scripts& clips);
    static void registerTreatClips(Scripts& clips);
    static void registerQuarrelClips(Scripts& clips);
    static void registerPeaceClips(Scripts& clips);
    static void registerPhotoClips(Scripts& clips);

    static constexpr int milkStage = 13;
    static constexpr int guestStage = 17;

    const Clip foodPannel = child("foodPannel");
    const Clip photo = child("photo");
    Clip currentWumble;
    Clip currentKaty;
    Clip currentJake;
    Clip currentRoxy;

    std::span<const StoryStep> steps;
    /// The name of what was tapped to pick up the carried copy.
    std::string picked;

    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    /// The three cats share one bubble.
    HintBubble hint{*this, "hint", 5, [this] { actHint(); }};
    HintBubble hintJ{*this, "hintJ", 5, [this] { actHintJ(); }};
    Impatience tibby{*this, currentBaby, 50, tibbyMoods()};
    Impatience jake;
    Highlight arrowGlow{*this, {.timeToBlink = 30, .colour = glowGreen}};

    Timer gTimer{*this};
    Tween treatFade{*this};

    /// A juice or a food has been chosen on the panel.
    bool hasChosen = false;
    /// The panel of flavours has been opened: from then on the thing itself beckons, not its jug or jar.
    bool hasSeenChoices = false;
    /// The eating sound has been started by Katy's eating pose, which does so once only.
    bool petEating = false;
    int loopCnt = 0;  ///< The camera's shakes.
    int loopCntJ = 0;
    int loopCntR = 0;
};

}  // namespace wumble
