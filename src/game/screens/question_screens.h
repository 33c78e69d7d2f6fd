#pragma once

// The two yes-or-no questions that lie over the menu.

#include "game/screens/screen.h"

namespace wumble {

class URLHandler;
class WumbleCat;

/// Asks for a rating. It stays open while the player is at the store.
class RateScreen_WumbleCat : public Screen {
public:
    static constexpr std::string_view BACK_WELCOME = "gotoWelcome";

    RateScreen_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links);
    void init() override;

private:
    void onClick(const Event& event) const;

    URLHandler& links;
};

/// Asks whether to leave the game.
class ExitScreen_WumbleCat : public Screen {
public:
    ExitScreen_WumbleCat(Stage& stage, GameGlobals& game, WumbleCat& frame);
    void init() override;

private:
    void onClick(const Event& event) const;

    WumbleCat& frame;
};

}  // namespace wumble
