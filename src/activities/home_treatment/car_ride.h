#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// The way to the pet hospital (stage 6): Tibby, with the kitten in her arms, is carried to Mom's car.
class Step5_WumbleCat : public Activity {
public:
    Step5_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    void begin() override;
    void decideFirstAction() override;
    void onTick() override;
    void onTap() override;
    void onDrop() override;

    void tibbySaidLetsGo();

    HintBubble hintH{*this, "hintH", 5, [this] { tibby.expect(); }};
    Impatience tibby{*this, currentBaby, 50, tibbyMoods()};
    Countdown settlingIn;
    Countdown drivingOff;
};

}  // namespace wumble
