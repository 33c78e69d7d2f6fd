#pragma once

// The order of the stages, and what each gives at its end.

#include <string_view>

#include "game/frame/game_globals.h"

namespace wumble {

struct Level {
    int firstStage;
    int coins;
    bool GameGlobals::*doneMark;
    /// The card at which the level selection opens afterwards.
    std::string_view nextCard;
};

/// The level that a stage belongs to.
const Level& levelOf(int stage);

/// The stage that follows within the level; 0 for a level's last.
int stageAfter(int stage);

/// The word on the stage's reward card, as a label; "" where there is no such card.
std::string_view praiseOf(int stage);

}  // namespace wumble
