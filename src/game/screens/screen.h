#pragma once

#include <string_view>
#include <vector>

#include "game/frame/game_globals.h"
#include "platform/display/actor.h"

namespace wumble {

class Scripts;

/// What the menu and overlay screens share. A screen decides on the name of what was tapped and reports the
/// player's choice by an event. The frame answers at once, often by dropping the screen, which ends its listeners.
class Screen : public Actor {
public:
    Screen(Stage& stage, GameGlobals& game, std::string_view className) : Actor(stage, className), game(game) {}

    /// The frame calls this every time it opens the screen.
    virtual void init() = 0;

    GameGlobals& game;

protected:
    SoundController_WumbleCat& sound() const { return *game.soundController; }
    void playButtonSounds() const;
    /// If the event hit `button`, sends `choice` and plays the button sounds.
    void answerButton(const Event& event, std::string_view button, std::string_view choice) const;
    /// Plays the hover sound when the pointer comes onto one of these buttons.
    void hoverOver(std::vector<std::string_view> buttons);

private:
    bool isOnBtn = false;
};

/// Registers the frame scripts of the clips on all screens.
void registerScreenClips(Scripts& clips);

}  // namespace wumble
