#pragma once

#include <string>
#include <string_view>

#include "game/frame/game_globals.h"
#include "platform/display/actor.h"

namespace wumble {

/// All that the frame knows of an activity. The frame calls the operations below; the activity answers by writing
/// `game` and sending one of the six events, which the frame has answered by the time `send` returns.
class Step_WumbleCat : public Actor {
public:
    static constexpr std::string_view GAME_PAUSE = "gamePause";
    /// Replaces this activity by that of `currentLevel`.
    static constexpr std::string_view START_LEVEL = "startLevel";
    static constexpr std::string_view GO_WELCOME = "goWelcome";
    /// Saves the coins and the finished levels.
    static constexpr std::string_view UPDATE_DATA = "updateSharedObj";
    /// Saves the chosen goodie.
    static constexpr std::string_view UPDATE_DATA1 = "updateData";
    static constexpr std::string_view PLAY_SELECTION = "playSelectionScreen";

    Step_WumbleCat(Stage& stage, GameGlobals& game, std::string_view sceneClass)
        : Actor(stage, sceneClass), game(game) {}

    /// Called once, when the activity is on the stage and the frame hears its events.
    virtual void init() {}
    virtual void onDown(const Event& /*event*/) {}
    virtual void onUp(const Event& /*event*/) {}
    virtual void onMove(const Event& /*event*/) {}
    virtual void onOut(const Event& /*event*/) {}
    /// Every frame tick, also while the game is paused.
    virtual void onEnter(const Event& /*event*/) {}
    /// The back key while one of the activity's panels is open.
    virtual void onBackPressed_Step() {}

    /// What hangs on the pointer, for tools that watch a game being played; empty when nothing does.
    virtual Clip carriedItem() const { return {}; }

    GameGlobals& game;
    /// The code of what the player should do next, or "".
    std::string nextAction;
};

}  // namespace wumble
