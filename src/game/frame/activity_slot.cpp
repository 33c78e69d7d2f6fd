// The one running activity: starting it, feeding it input, pausing it and taking it down.

#include <algorithm>
#include <array>

#include "game/frame/stage_table.h"
#include "game/frame/wumble_cat.h"
#include "platform/display/stage.h"
#include "platform/services/audio.h"
#include "platform/services/platform.h"

namespace wumble {

void WumbleCat::startLevel() {
    const StageEntry* entry = findStage(game.currentLevel);
    if (!entry || !entry->activity.create) {
        return stage.recordFault("stage " + std::to_string(game.currentLevel) + " has no activity");
    }
    game.setGameState("game");
    clearGraphics();

    entry->appearance.applyTo(game);
    step = entry->activity.create(stage, game);
    addListeners();
    sound().stopAllSoundEffects();
    stage.root().addChildAt(step->clip(), base);
    for (const std::string_view type : entry->activity.eventsHeard) hearActivityEvent(type);
    step->init();

    if (std::exchange(game.isReplayCalled, false) || entry->musicStart == MusicStart::afresh) decideSound();
}

void WumbleCat::addListeners() {
    const auto forward = [this](std::string_view type, void (Step_WumbleCat::*operation)(const Event&)) {
        listen(step->clip(), type,
               [activity = step.get(), operation](const Event& event) { (activity->*operation)(event); });
    };
    forward(event::down, &Step_WumbleCat::onDown);
    forward(event::tick, &Step_WumbleCat::onEnter);
    forward(event::move, &Step_WumbleCat::onMove);
    forward(event::out, &Step_WumbleCat::onOut);
    forward(event::up, &Step_WumbleCat::onUp);
}

void WumbleCat::hearActivityEvent(std::string_view type) {
    static constexpr std::pair<std::string_view, Answer> answers[] = {
        {Step_WumbleCat::GAME_PAUSE, &WumbleCat::pauseGame},
        {Step_WumbleCat::START_LEVEL, &WumbleCat::startLevel},
        {Step_WumbleCat::GO_WELCOME, &WumbleCat::createWelcome},
        {Step_WumbleCat::UPDATE_DATA, &WumbleCat::updateSharedObject},
        {Step_WumbleCat::UPDATE_DATA1, &WumbleCat::updateData},
        {Step_WumbleCat::PLAY_SELECTION, &WumbleCat::createSelectionScreen},
    };
    for (const auto& [name, operation] : answers) {
        if (name == type) answer(*step, type, operation);
    }
}

void WumbleCat::clearGraphics() {
    if (step) {
        const StageEntry* next = findStage(game.currentLevel);
        if (!next || next->musicStart != MusicStart::runsOn) stopAllSound();
        removeActivity();
    }
    welcome.reset();
    tutorial.reset();
    youWin.reset();
}

void WumbleCat::removeActivity() {
    // The activity lives until the current event is over, and must not be heard or fed in the meantime.
    const Clip scene = step->clip();
    for (const std::string_view type : {event::down, event::tick, event::move, event::out, event::up,
                                        Step_WumbleCat::GAME_PAUSE, Step_WumbleCat::START_LEVEL}) {
        unlisten(scene, type);
    }
    scene.stopAll();
    step.reset();
}

void WumbleCat::stopAllSound() const {
    sound().stopAllSoundEffects();
    sound().stopAllMusics();
    shell.platform.audio.stopAll();
}

void WumbleCat::decideSound() const {
    if (const StageEntry* entry = findStage(game.currentLevel)) sound().playMusic(entry->music);
}

void WumbleCat::pauseGame() {
    if (step) {
        const Clip cover = pauseScreen->clip();
        stage.root().addChildAt(cover, overlay);
        pauseScreen->init();
        game.enterPause();
        pausedBmp.remove();
        pausedBmp = cover.addSnapshot(step->clip());
        cover.addChildAt(pausedBmp, 0);
    }
    silence();
}

void WumbleCat::unpauseGame() {
    game.Paused = false;
    game.setGameState(isPanelState(game.prevGameState) ? game.prevGameState : "game");
    pauseScreen->remove();
    pauseScreen->clip().remove();
    pausedBmp.remove();
    sound().playSound(SOUND_SELECTION);
    raiseVolumes(usualVolumes);

    if (std::exchange(game.pauseHome, false)) {
        game.currentLevel = 1;
        createWelcome();
    }
}

bool WumbleCat::isPanelState(std::string_view state) {
    static constexpr std::array<std::string_view, 9> panelStates{"foodPannel",    "juicePannel",   "toysPannel",
                                                                 "biscuitPannel", "balloonPannel", "treatPannel",
                                                                 "bPannel",       "bonePannel",    "cakePannel"};
    return std::ranges::find(panelStates, state) != panelStates.end();
}

}  // namespace wumble
