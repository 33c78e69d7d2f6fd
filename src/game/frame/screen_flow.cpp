// Which menu screen shows, and where the back key leads.

#include "game/frame/wumble_cat.h"
#include "platform/display/stage.h"
#include "platform/services/audio.h"
#include "platform/services/platform.h"

namespace wumble {

template <class T, class... Services>
void WumbleCat::open(ActorPtr<T>& screen, Layer layer, Services&... services) {
    // A screen that is still held is used again, but its `init` runs at every opening. The
    // services are passed on by reference, so they must outlive the screen.
    if (!screen) screen = makeActor<T>(stage, game, services...);
    screen->init();
    sound().stopAllSoundEffects();
    stage.root().addChildAt(screen->clip(), layer);
}

// The listener keeps the frame and the operation but not the sender, since many operations destroy
// the very screen whose event they answer: BACK_INST leads to `createWelcome`, which resets
// `instruction`.
void WumbleCat::answer(const Actor& sender, std::string_view type, Answer operation) {
    listen(sender.clip(), type, [this, operation](const Event&) { (this->*operation)(); });
}

// The shell routes the back key by a state of its own: in "menu" it asks for the exit screen.
void WumbleCat::enterMenu() {
    shell.GameState = "menu";
    game.setGameState("menu");
}

void WumbleCat::leaveMenu(std::string_view state) {
    shell.GameState = "play";
    game.setGameState(state);
}

void WumbleCat::createWelcome() {
    enterMenu();
    // The state is already "menu" here. A running activity is silenced and released before the
    // welcome screen takes the base layer.
    if (step) {
        stopAllSound();
        removeActivity();
    }
    instruction.reset();
    creditScreen.reset();
    tutorial.reset();
    parentScreen.reset();
    youWin.reset();

    open(welcome, base, links);
    answer(*welcome, Welcome_WumbleCat::PLAY_SELECTION, &WumbleCat::createSelectionScreen);
    answer(*welcome, Welcome_WumbleCat::PLAY_INSTRUCTION, &WumbleCat::createInstruction);
    answer(*welcome, Welcome_WumbleCat::PLAY_CREDIT, &WumbleCat::createCreditScreen);
    answer(*welcome, Welcome_WumbleCat::PLAY_PARENT, &WumbleCat::createParentScreen);
    answer(*welcome, Welcome_WumbleCat::PLAY_RATESCREEN, &WumbleCat::createRateScreen);
    // Opening the instructions, the credits or the rate screen sets `isHome`, so a welcome screen
    // made anew after the instructions skips its intro.
    if (shell.isHome) welcome->skipIntro();
    sound().playMusic(MUSIC_WELCOME);
}

void WumbleCat::createSelectionScreen() {
    // These two listeners sit on the stage's root and not on a clip of this unit, so they are
    // taken off by hand before another unit is loaded. The sound switches go to the shell because
    // `initSharedObject` reads them back from there.
    stopHearingActivation();
    shell.soundOffMain = game.soundOff;
    shell.musicOffMain = game.musicOff;
    shell.platform.audio.stopAll();
    shell.loadRequiredGame("selection");
}

void WumbleCat::createInstruction() {
    leaveMenu("inst");
    shell.isHome = true;
    welcome.reset();
    open(instruction, base);
    answer(*instruction, Instruction_WumbleCat::BACK_INST, &WumbleCat::createWelcome);
}

void WumbleCat::createParentScreen() {
    leaveMenu("parent");
    welcome.reset();
    open(parentScreen, base);
    answer(*parentScreen, ParentScreen_WumbleCat::BACK_PARENT, &WumbleCat::createWelcome);
}

void WumbleCat::createCreditScreen() {
    leaveMenu("credit");
    shell.isHome = true;
    // The credits lie on the overlay layer and `welcome` is kept beneath, so closing them needs
    // only a reset and `enterMenu`. The instructions and the parent screen take the base layer
    // instead and have the welcome screen built again.
    open(creditScreen, overlay, links);
    answer(*creditScreen, CreditScreen_WumbleCat::BACK_CREDIT, &WumbleCat::removeCreditScreen);
}

void WumbleCat::removeCreditScreen() {
    creditScreen.reset();
    enterMenu();
}

void WumbleCat::createRateScreen() {
    leaveMenu("rateScreen");
    shell.isHome = true;
    open(rateScreen, overlay, links);
    answer(*rateScreen, RateScreen_WumbleCat::BACK_WELCOME, &WumbleCat::removeRateScreen);
}

void WumbleCat::removeRateScreen() {
    rateScreen.reset();
    enterMenu();
}

void WumbleCat::createTutorial() {
    game.setGameState("game");
    game.prevGameState = "game";
    open(tutorial, base, shell.platform.application);
    answer(*tutorial, Tutorial_WumbleCat::NEXT_STEP, &WumbleCat::startLevel);
    // `currentLevel` must be set before this, as it picks the music. A `byCard` stage starts none
    // itself and carries on with what begins here.
    decideSound();
}

void WumbleCat::createYouWin() {
    game.setGameState("youWin");
    open(youWin, base, shell.platform.application);
    sound().playMusic(MUSIC_YOUWIN);
}

void WumbleCat::createExitPopup() {
    if (exitScreen) return;
    leaveMenu("exitScreen");
    exitScreen = makeActor<ExitScreen_WumbleCat>(stage, game, *this);
    clip().addChild(exitScreen->clip());
    exitScreen->init();
}

void WumbleCat::removeExitScreen() {
    // Without this test a stray call would switch the state to "menu" in the middle of a game.
    if (!exitScreen) return;
    exitScreen.reset();
    enterMenu();
}

void WumbleCat::onBackPressed_Game() {
    // `GameState` is a reference to the live state, which the operations below change, so the
    // press is judged by a copy. A state that is not listed, such as "exitScreen", ignores the
    // key.
    const std::string state = game.GameState;
    if (state == "game") {
        createSelectionScreen();
    } else if (state == "youWin") {
        game.currentLevel = 1;
        // While `Paused` is true, `enterMenu` would change only the state to return to, so it is
        // cleared before the welcome screen opens.
        game.Paused = false;
        createWelcome();
    } else if (state == "menu") {
        createExitPopup();
    } else if (state == "inst" || state == "parent") {
        createWelcome();
    } else if (state == "credit") {
        removeCreditScreen();
    } else if (state == "pause") {
        unpauseGame();
    } else if (state == "rateScreen") {
        removeRateScreen();
    } else if (isPanelState(state) && step) {
        step->onBackPressed_Step();
    }
}

}  // namespace wumble
