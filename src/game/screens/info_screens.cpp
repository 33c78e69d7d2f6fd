/*
 * Shows the instructions, parent, credits and final screens, which hook their input in `init`. The
 * first three pass a press on the back button to `answerButton` with an event type of their own,
 * and the frame closes the screen when it hears that event. The final screen adds no listener here
 * and resets the stage instead.
 */
#include "game/screens/info_screens.h"

#include "platform/services/application.h"
#include "shell/url_handler.h"

namespace wumble {

Instruction_WumbleCat::Instruction_WumbleCat(Stage& stage, GameGlobals& game)
    : Screen(stage, game, "Instruction_WumbleCat") {}

void Instruction_WumbleCat::init() {
    listen(clip(), event::down, [this](const Event& event) { answerButton(event, "BtnBack", BACK_INST); });
    // The texts are refreshed at every tick because the state can change while the screen stands.
    listen(clip(), event::tick, [this](const Event&) {
        child("currState").setText(game.GameState);
        child("prevGState").setText(game.prevGameState);
    });
    hoverOver({"BtnBack"});
}

ParentScreen_WumbleCat::ParentScreen_WumbleCat(Stage& stage, GameGlobals& game)
    : Screen(stage, game, "ParentScreen_WumbleCat") {}

void ParentScreen_WumbleCat::init() {
    listen(clip(), event::swipe, [this](const Event& event) { onSwipe(event); });
    listen(clip(), event::down, [this](const Event& event) { answerButton(event, "BtnBack", BACK_PARENT); });
    hoverOver({"BtnBack"});
}

void ParentScreen_WumbleCat::onSwipe(const Event& event) const {
    // Pages and circles move together, one frame a swipe, so that they keep showing the same page.
    // A positive offset goes back, a negative one forward, and 0 moves neither.
    for (const Clip& paged : {child("inpanel"), child("panelCircle")}) {
        if (event.offsetX > 0) paged.prevFrame();
        if (event.offsetX < 0) paged.nextFrame();
    }
}

CreditScreen_WumbleCat::CreditScreen_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links)
    : Screen(stage, game, "CreditScreen_WumbleCat"), links(links) {}

void CreditScreen_WumbleCat::init() {
    listen(clip(), event::down, [this](const Event& event) { handleClick(event); });
    hoverOver({"BtnBack"});
}

void CreditScreen_WumbleCat::handleClick(const Event& event) const {
    const std::string& name = event.target.name();
    if (name == "ourURL") {
        links.openSiteURL();
    } else if (name == "btnKWGUrl") {
        links.openFamilySite();
    } else if (name == "btnQRMUrl") {
        links.openGamesPortal();
    } else {
        answerButton(event, "BtnBack", BACK_CREDIT);
    }
}

YouWin_WumbleCat::YouWin_WumbleCat(Stage& stage, GameGlobals& game, Application& application)
    : Screen(stage, game, "YouWin_WumbleCat"), application(application) {}

void YouWin_WumbleCat::init() {
    application.showPointer();
    sound().stopAllSoundEffects();
    // The run is over, so the stage number goes back to the first.
    game.currentLevel = 1;
}

}  // namespace wumble
