// The one running activity: starting it, feeding it input, pausing it and taking it down.

#include <array>

#include "game/frame/wumble_cat.h"
#include "platform/display/ranges.h"
#include "platform/display/stage.h"
#include "platform/services/audio.h"
#include "platform/services/platform.h"

namespace wumble {

// `game.currentLevel` must already hold the wanted stage. An unknown number is recorded as a fault
// before anything is touched, so the current screen stays.
void WumbleCat::startLevel() {
    const StageEntry* entry = findStage(game.currentLevel);
    if (!entry) {
        return stage.recordFault("stage " + std::to_string(game.currentLevel) + " has no activity");
    }
    game.setGameState("game");
    clearGraphics();

    // The looks are written before the activity is made, so both its constructor and `init` find
    // the new dress, legs and goodie.
    entry->appearance.applyTo(game);
    step = (standIn ? standIn : entry->activity.create)(stage, game);
    addListeners(entry->activity.eventsHeard);
    sound().stopAllSoundEffects();
    stage.root().addChildAt(step->clip(), base);
    step->init();

    // The exchange comes first so that the replay mark is cleared for an `afresh` stage too.
    // Replaying stage 3, which is `byCard`, shows no card to start the music, so the mark has it
    // started here.
    if (std::exchange(game.isReplayCalled, false) || entry->musicStart == MusicStart::afresh) decideSound();
}

void WumbleCat::addListeners(std::span<const std::string_view> eventsHeard) {
    using Step = Step_WumbleCat;
    static constexpr std::pair<std::string_view, void (Step::*)(const Event&)> inputs[] = {
        {event::down, &Step::onDown}, {event::tick, &Step::onEnter}, {event::move, &Step::onMove},
        {event::out, &Step::onOut},   {event::up, &Step::onUp},
    };
    static constexpr std::pair<std::string_view, Answer> answers[] = {
        {Step::GAME_PAUSE, &WumbleCat::pauseGame},     {Step::START_LEVEL, &WumbleCat::startLevel},
        {Step::GO_WELCOME, &WumbleCat::createWelcome}, {Step::UPDATE_DATA, &WumbleCat::updateSharedObject},
        {Step::UPDATE_DATA1, &WumbleCat::updateData},  {Step::PLAY_SELECTION, &WumbleCat::createSelectionScreen},
    };

    // A replaced activity lives until the current event is over, but is neither fed nor heard any more.
    const std::weak_ptr<const void> inSlot = step->lifetime();
    // The listeners go through `step` at the time of the event, so `inSlot` is tested first:
    // START_LEVEL may have put another activity there, and GO_WELCOME leaves the slot empty.
    for (const auto& input : inputs) {
        listen(step->clip(), input.first, [this, inSlot, operation = input.second](const Event& event) {
            if (!inSlot.expired()) (*step.*operation)(event);
        });
    }
    for (const auto& each : answers) {
        if (ranges::find(eventsHeard, each.first) == eventsHeard.end()) continue;
        listen(step->clip(), each.first, [this, inSlot, operation = each.second](const Event&) {
            if (!inSlot.expired()) (this->*operation)();
        });
    }
}

void WumbleCat::clearGraphics() {
    if (step) {
        // When `startLevel` calls this, `currentLevel` is already the coming stage. From 1 to 2
        // the entry says `runsOn` and the music plays on; from 3 to 4 it says `afresh` and all
        // sound stops. With an empty slot nothing is stopped, which keeps the tutorial card's
        // music going.
        const StageEntry* next = findStage(game.currentLevel);
        if (!next || next->musicStart != MusicStart::runsOn) stopAllSound();
        removeActivity();
    }
    welcome.reset();
    tutorial.reset();
    youWin.reset();
}

void WumbleCat::removeActivity() {
    step->clip().stopAll();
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
        // A second pause can arrive while the first still shows. `enterPause` then keeps the
        // remembered state, and the older picture goes before a new one is taken.
        pausedBmp.remove();
        pausedBmp = cover.addSnapshot(step->clip());
        cover.addChildAt(pausedBmp, 0);
    }
    silence();
}

void WumbleCat::unpauseGame() {
    // This must come first, because `setGameState` writes to `prevGameState` while `Paused` is
    // true.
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

// A panel state missing from this list would resume as "game", and the back key would do nothing
// in it.
bool WumbleCat::isPanelState(std::string_view state) {
    static constexpr std::array<std::string_view, 9> panelStates{"foodPannel",    "juicePannel",   "toysPannel",
                                                                 "biscuitPannel", "balloonPannel", "treatPannel",
                                                                 "bPannel",       "bonePannel",    "cakePannel"};
    return ranges::find(panelStates, state) != panelStates.end();
}

}  // namespace wumble
