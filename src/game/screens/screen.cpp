#include "game/screens/screen.h"

#include "game/screens/sound_switches.h"
#include "platform/display/ranges.h"
#include "platform/display/scripts.h"

namespace wumble {

void Screen::playButtonSounds() const {
    sound().stopSound(SOUND_MOUSEOVER);
    sound().playSound(SOUND_SELECTION);
}

void Screen::answerButton(const Event& event, std::string_view button, std::string_view choice) const {
    if (event.target.name() != button) return;
    send(choice);
    playButtonSounds();
}

void Screen::hoverOver(std::vector<std::string_view> buttons) {
    listen(clip(), event::move, [this, buttons = std::move(buttons)](const Event& event) {
        if (isOnBtn) return;
        isOnBtn = true;
        if (ranges::count(buttons, event.target.name()) > 0) sound().playSound(SOUND_MOUSEOVER);
    });
    listen(clip(), event::out, [this](const Event&) {
        sound().stopSound(SOUND_MOUSEOVER);
        isOnBtn = false;
    });
}

void registerScreenClips(Scripts& clips) {
    for (const SoundSwitch* each : {&musicSwitch, &effectsSwitch}) {
        clips[each->className].at(1, [each](Screen& screen, const Clip& self) {
            self.setButtonMode(true);
            each->show(self, screen.game);
        });
    }
    // The tray has unfolded: bring it to rest on its open picture.
    clips["btndisappearF_2266"].at(2, [](const Clip& self) { self.parent().gotoAndStop(1); });
    // The pause screen's play button, and the maker's logo.
    for (const char* button : {"Mc_pausebuttoncopy_246", "OrbexEntertainment_19"}) {
        clips[button].at(1, [](const Clip& self) { self.setButtonMode(true); });
    }
}

}  // namespace wumble
