#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sound/game_sounds.h"

namespace wumble {

/// What the frame, the screens, the activities and their clips share. There is one for the whole run, so its values
/// outlive each visit of the game unit.
struct GameGlobals {
    GameGlobals() = default;
    GameGlobals(const GameGlobals&) = delete;
    GameGlobals& operator=(const GameGlobals&) = delete;

    /// The one way to change the screen state. Clips play on under the pause screen and may close a panel or end a
    /// stage there: while `Paused` this changes the state to return to, and "pause" stays.
    void setGameState(std::string_view wanted) { (Paused ? prevGameState : state) = wanted; }
    /// A panel opens: the back key is the activity's until the state is "game" again.
    void enterPanel(std::string_view panelState) {
        setGameState(panelState);
        prevGameState = panelState;
    }

    /// For the frame alone: enters "pause" and remembers the state to return to.
    void enterPause() {
        if (state != "pause") prevGameState = state;
        state = "pause";
        Paused = true;
    }

    /// Made afresh at every load of the unit.
    std::unique_ptr<SoundController_WumbleCat> soundController;
    bool soundOff = false;
    bool musicOff = false;

    /// The screen state, which routes the back key: "menu", "game", "pause", an open panel such as "toysPannel"...
    const std::string& GameState = state;
    /// The state to return to after a pause.
    std::string prevGameState;
    bool Paused = false;
    /// The pause screen's Home was used: the resume leads to the welcome screen.
    bool pauseHome = false;

    /// The stage, 1 to 18.
    int currentLevel = 1;
    /// A level-up card's Replay restarted its level: the next stage start chooses its music afresh.
    bool isReplayCalled = false;
    /// The buttons of a level-up card may act.
    bool clickLevelup = false;

    /// The working coin total. It becomes the saved one, `TotalPaws`, at the end of a level.
    int totalScore = 0;
    int TotalPaws = 0;
    /// The level selection's bonus is still to come; this unit only carries it through.
    bool getOneTimeBonus = true;
    /// The card at which the level selection opens next, "Level1" to "Level5".
    std::string recentlyPlayedLevel;
    bool isLevel1Done = false;
    bool isLevel2Done = false;
    bool isLevel3Done = false;
    bool isLevel4Done = false;
    bool isLevel5Done = false;

    // Appearance that is carried from stage to stage. The texts are frame labels of the clips that show them.

    /// Tibby wears her second dress.
    bool DRESS_CHANGED = false;
    /// "normal" or "bandage".
    std::string leftLeg = "normal";
    /// "normal", "bandage", "bandage_blood" or "blood".
    std::string rightLeg = "normal";
    /// The kitten's present from the hospital: "normal" or "goodie1" to "goodie6".
    std::string currentGoodies = "normal";
    /// What Tibby serves during the visit: "milk", "juice" or "treat".
    std::string CURRENT_TRAY = "milk";
    /// The sticker on each corner of the photo: "blank" or "st1" to "st6".
    std::string corner1Stckr = "blank";
    std::string corner2Stckr = "blank";
    std::string corner3Stckr = "blank";
    std::string corner4Stckr = "blank";

private:
    std::string state = "menu";
};

}  // namespace wumble
