#pragma once

#include <optional>
#include <string>

#include "sound/selection_sounds.h"

namespace wumble {

/// What the selection unit's frame, screen and list share. It lasts for the whole run; each visit renews it from
/// the shell.
struct SelectionState {
    std::optional<SoundController_Selection> soundController;
    std::string GameState = "selection";  ///< "bonusScreen" while the welcome gift is up.
    std::string prevGameState;
    int currentLevel = 1;  ///< The first stage of the chosen card.
    int TotalPaws = 0;     ///< The coins as they are saved.
    int totalScore = 0;    ///< The coins as they are shown.
    bool getOneTimeBonus = true;
    bool autoPanDone = false;
    std::string recentlyPlayedLevel;
    bool soundOff = false;
    bool musicOff = false;
};

}  // namespace wumble
