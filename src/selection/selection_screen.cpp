/*
 * Carries progress, sound switches and the chosen level between the shell and the level screen.
 * Main fills the lasting state from the shell, builds the screen and answers its requests; a save
 * copies the state back to the record, and a handover passes on the switches and loads the next
 * unit. Order matters both ways, because the screen reads the state while it is built, and
 * unloading resets part of it.
 */
#include "selection/selection_screen.h"

#include "platform/display/stage.h"
#include "platform/services/application.h"
#include "platform/services/platform.h"
#include "shell/url_handler.h"

namespace wumble {

SelectionScreen::SelectionScreen(Bridge& shell)
    : Unit(shell.platform.stage), shell(shell), state(shell.lasting<SelectionState>()) {}

void SelectionScreen::setPortal(std::string_view pType) {
    // The gate is used only by the first call, which makes the handler; later calls find that same
    // one.
    shell.lasting<URLHandler>(shell.webGate).setPortal(pType);
}

void SelectionScreen::Main() {
    // Comes first because the level screen takes a reference to this controller; emplace replaces
    // the one from the last visit.
    state.soundController.emplace(shell.platform.audio);
    listen(stage.root(), event::activate, [this](const Event&) { handleActive(); });
    listen(stage.root(), event::deactivate, [this](const Event&) { handleDeactive(); });
    initSharedObject();
    createSelectionScreen();
}

void SelectionScreen::initSharedObject() {
    state.recentlyPlayedLevel = shell.recentlyPlayedLevel;
    state.totalScore = state.TotalPaws = shell.gameData.TotalPaws;
    state.getOneTimeBonus = shell.gameData.getOneTimeBonus;
    state.autoPanDone = shell.gameData.autoPanDone;
    state.soundOff = shell.soundOffMain;
    state.musicOff = shell.musicOffMain;
}

/// Nothing here changes which levels are finished: the record saves those as it has them.
void SelectionScreen::updateSharedObject() {
    shell.gameData.TotalPaws = state.TotalPaws;
    shell.gameData.getOneTimeBonus = state.getOneTimeBonus;
    shell.gameData.autoPanDone = state.autoPanDone;
    shell.gameData.updateSharedObject();
}

void SelectionScreen::createSelectionScreen() {
    shell.GameState = "play";
    state.GameState = "selection";
    levelSelection = makeActor<LevelSelection_Selection>(stage, state);
    shell.platform.application.showPointer();

    // The volumes are set before the music starts, so a muted visit is silent from the first note.
    state.soundController->setMusicVolume(state.musicOff ? 0 : 100);
    state.soundController->setSoundVolume(state.soundOff ? 0 : 80);
    state.soundController->stopAllSoundEffects();
    state.soundController->playMusic(selection_sound::MUSIC_SELECTION);

    // Beneath the shell, whose loading clip must cover it.
    using Screen = LevelSelection_Selection;
    const Clip screen = levelSelection->clip();
    stage.root().addChildAt(screen, 0);
    listen(screen, Screen::PLAY_TUTORIAL, [this](const Event&) { handOverWithLevel("tutorial"); });
    listen(screen, Screen::PLAY_WELCOME, [this](const Event&) { handOver("welcome"); });
    // The btnNext button chooses no card, so this passes currentLevel as it stands, which is 1
    // after resetAll.
    listen(screen, Screen::PLAY_YOUWIN, [this](const Event&) { handOverWithLevel("youWin"); });
    listen(screen, Screen::UPDATE_DATA, [this](const Event&) { updateSharedObject(); });
}

void SelectionScreen::handOverWithLevel(std::string_view screen) {
    shell.selectedLevel = state.currentLevel;
    handOver(screen);
}

void SelectionScreen::handOver(std::string_view screen) {
    removeMainListeners();
    // Copied before the load, which unloads this unit: resetAll then clears both switches in the
    // state.
    shell.soundOffMain = state.soundOff;
    shell.musicOffMain = state.musicOff;
    shell.platform.audio.stopAll();
    shell.loadRequiredGame(screen);
}

void SelectionScreen::onBackPressed_Game() {
    if (state.GameState == "selection") {
        // The pan may still be running; stopped here, it leaves autoPanDone false and plays again
        // on the next visit.
        if (levelSelection) levelSelection->remove();
        handOver("welcome");
    } else if (state.GameState == "bonusScreen") {
        levelSelection->onBackPress();
    }
}

void SelectionScreen::handleActive() {
    shell.platform.application.keepAwake();
    if (!state.musicOff) state.soundController->setMusicVolume(70);
    if (!state.soundOff) state.soundController->setSoundVolume(100);
}

void SelectionScreen::handleDeactive() {
    // The switches stay untouched, so handleActive can tell what to turn up again.
    state.soundController->setMusicVolume(0);
    state.soundController->setSoundVolume(0);
}

void SelectionScreen::removeMainListeners() {
    unlisten(stage.root(), event::activate);
    unlisten(stage.root(), event::deactivate);
}

void SelectionScreen::clearGraphics() {
    levelSelection.reset();
}

void SelectionScreen::resetAll() {
    // The state outlives this unit, so a choice left here would reach the next visit.
    state.currentLevel = 1;
    state.soundOff = state.musicOff = false;
    state.soundController->stopCurrentMusic();
    removeMainListeners();
}

Status SelectionScreen::status() const {
    return {.screen = state.GameState, .coins = state.totalScore};
}

}  // namespace wumble
