#include "game/screens/tutorial.h"

#include "platform/services/application.h"

namespace wumble {

Tutorial_WumbleCat::Tutorial_WumbleCat(Stage& stage, GameGlobals& game, Application& application)
    : Screen(stage, game, "Tutorial_WumbleCat"), application(application) {}

void Tutorial_WumbleCat::init() {
    showCoins();
    application.showPointer();
    listen(clip(), event::down, [this](const Event& event) { answerButton(event, "btnStart", NEXT_STEP); });
    listen(clip(), event::tick, [this](const Event&) { showCoins(); });
    hoverOver({"btnStart"});
    clip().gotoAndStop(game.currentLevel);
}

void Tutorial_WumbleCat::showCoins() const {
    child("Coins").gotoAndStop(2);
    child("Coins.txtCoin").setText(std::to_string(game.TotalPaws));
}

}  // namespace wumble
