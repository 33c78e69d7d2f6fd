#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// What the kitchen and the dinner have in common.
class Mealtime : public Activity {
protected:
    static constexpr int patience = 35;
    static constexpr int laughTicks = 20;

    Mealtime(Stage& stage, GameGlobals& game, std::string_view scene, std::span<const SoundKey> soundKeys);

    /// Tibby's usual ladder under the labels that she has here: "sobbing", and "ExpNormal", "ExpTense" and
    /// "ExpSobbing" before a pose.
    static Moods tibbyMealtimeMoods();

    /// Puts something on the finger without a tap. It waits in the middle of the view until the pointer moves.
    void handOver(std::string_view copy, int handFrame);

private:
    void beforeTick() final;
};

}  // namespace wumble
