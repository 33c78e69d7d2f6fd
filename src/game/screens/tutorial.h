#pragma once

#include "game/screens/screen.h"

namespace wumble {

class Application;

/// The card that pictures the stage `currentLevel` before it starts.
class Tutorial_WumbleCat : public Screen {
public:
    static constexpr std::string_view NEXT_STEP = "nextStep";

    Tutorial_WumbleCat(Stage& stage, GameGlobals& game, Application& application);

    void init() override;

private:
    void showCoins() const;

    Application& application;
};

}  // namespace wumble
