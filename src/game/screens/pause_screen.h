#pragma once

#include "game/screens/screen.h"

namespace wumble {

/// The controls over a paused activity. Its switches only set the flags: the frame restores the volumes on resuming.
class PauseScreen_WumbleCat : public Screen {
public:
    static constexpr std::string_view GAME_UNPAUSE = "gameUnpause";

    PauseScreen_WumbleCat(Stage& stage, GameGlobals& game);

    void init() override;
    /// Stops listening until the next pause, which uses the same screen again.
    void remove();

private:
    void handleClick(const Event& event);
    void followPointer() const;
};

}  // namespace wumble
