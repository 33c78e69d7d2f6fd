#include "game/screens/pause_screen.h"

#include "game/screens/sound_switches.h"
#include "platform/display/stage.h"

namespace wumble {

PauseScreen_WumbleCat::PauseScreen_WumbleCat(Stage& stage, GameGlobals& game)
    : Screen(stage, game, "PauseScreen_WumbleCat") {}

void PauseScreen_WumbleCat::init() {
    listen(clip(), event::down, [this](const Event& event) { handleClick(event); });
    listen(clip(), event::tick, [this](const Event&) { followPointer(); });
    // Between ticks too, so that the finger moves at the display's rate. It fades while it rests.
    listen(clip(), event::move, [this](const Event&) {
        followPointer();
        child("bigHand").gotoAndPlay(1);
    });
    effectsSwitch.show(child("soundBnEffects"), game);
    musicSwitch.show(child("soundBn"), game);
    followPointer();
}

void PauseScreen_WumbleCat::remove() {
    for (const std::string_view type : {event::down, event::tick, event::move}) unlisten(clip(), type);
}

void PauseScreen_WumbleCat::handleClick(const Event& event) {
    if (effectsSwitch.answer(event.target, game) || musicSwitch.answer(event.target, game)) return;
    if (event.target.name() == "btnPlay") {
        send(GAME_UNPAUSE);
    } else if (event.target.name() == "BtnHome" && game.Paused) {
        game.pauseHome = true;
        send(GAME_UNPAUSE);
        sound().playSound(SOUND_SELECTION);
    }
}

void PauseScreen_WumbleCat::followPointer() const {
    const Clip finger = child("bigHand");
    finger.moveTo(clip().toLocal(stage.pointer()));
    finger.setVisible(stage.pointing() == Pointing::mouse);  // Only a mouse stays where it was.
}

}  // namespace wumble
