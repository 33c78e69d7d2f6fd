#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// Dressing up (stage 12): wigs for the kitten, as many as the player likes; then a bow for her, and one for
/// jealous Katy.
class Step9_WumbleCat : public Activity {
public:
    Step9_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void afterTick() override;
    void onTap() override;
    void onDrop() override;
    void onReturned() override;

    bool wigsAct() const { return canPick && wigMC.isAt("end"); }
    bool bowsAct() const { return canPick && bowMC.isAt("end"); }
    void actHintH();
    using Activity::ask;
    void ask(std::string_view code);
    void takeFromPanel();
    void closeStep();
    void poseWumble(std::string_view label) const;
    void stopArrowGlow();

    // The story, in order.
    void tibbyAskedForWig();
    void wigAppeared();
    void putWigOnWumble();
    void wigLaughEnded();
    void appearArrow();
    void arrowCame();
    void leaveWigs();
    void bowAppeared();
    void putBowOnWumble();
    void wumbleGotSad();
    void comfortWumble();
    void giveBowToKaty();
    void putBowOnKaty();

    const Clip katy = child("katy");
    const Clip wigMC = child("wigMC");
    const Clip bowMC = child("bowMC");
    const Clip btnArrow = child("btnArrow");

    HintBubble hintH{*this, "hintH", 5, [this] { actHintH(); }};
    Impatience tibby{*this, currentBaby, 50, tibbyMoods()};
    Highlight arrowGlow{*this, {.timeToBlink = 16, .colour = glowCyan, .chimeTick = 4}};
    Countdown glowDelay;

    int wigCntr = 0;
    /// The passes of Katy's angry pose.
    int loopCnt = 0;
    std::string wumbleWig = "none";
    std::string wumbleBow = "none";
};

}  // namespace wumble
