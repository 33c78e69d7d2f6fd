#include "game/screens/question_screens.h"

#include "game/frame/wumble_cat.h"
#include "shell/url_handler.h"

namespace wumble {

RateScreen_WumbleCat::RateScreen_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links)
    : Screen(stage, game, "RateScreen_WumbleCat"), links(links) {}

void RateScreen_WumbleCat::init() {
    listen(clip(), event::click, [this](const Event& event) { onClick(event); });
}

void RateScreen_WumbleCat::onClick(const Event& event) const {
    const std::string& name = event.target.name();
    if (name == "BtnYes1" || name == "BtnYes2") {
        if (links.getGameLink(URLHandler::thisGame)) sound().playSound(SOUND_SELECTION);
    } else if (name == "BtnBack" || name == "BtnNo") {
        send(BACK_WELCOME);
        sound().playSound(SOUND_SELECTION);
    }
}

ExitScreen_WumbleCat::ExitScreen_WumbleCat(Stage& stage, GameGlobals& game, WumbleCat& frame)
    : Screen(stage, game, "ExitScreen_WumbleCat"), frame(frame) {}

void ExitScreen_WumbleCat::init() {
    listen(clip(), event::down, [this](const Event& event) { onClick(event); });
}

void ExitScreen_WumbleCat::onClick(const Event& event) const {
    if (event.target.name() == "btnYes") {
        sound().playSound(SOUND_CLICK);
        frame.closeGame();
    } else if (event.target.name() == "btnNo") {
        sound().playSound(SOUND_CLICK);
        frame.removeExitScreen();
    }
}

}  // namespace wumble
