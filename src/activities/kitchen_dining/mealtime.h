#pragma once

// What the kitchen and the dinner have in common.

#include "game/activity/moods.h"
#include "game/frame/game_globals.h"

namespace wumble {

/// Tibby's usual ladder under the labels that she has here: "sobbing", and "ExpNormal", "ExpTense" and "ExpSobbing"
/// before a pose.
Moods tibbyMealtimeMoods();

/// For every tick: keeps the room silent under the pause screen, whatever is switched on there.
void hushWhilePaused(const GameGlobals& game);

}  // namespace wumble
