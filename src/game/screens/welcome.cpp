#include "game/screens/welcome.h"

#include "game/screens/sound_switches.h"
#include "shell/url_handler.h"

namespace wumble {
namespace {

constexpr std::string_view settingsButton = "welBtns.BtnSetting";
constexpr int trayClosed = 1;
constexpr int trayOpen = 2;

}  // namespace

Welcome_WumbleCat::Welcome_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links)
    : Screen(stage, game, "Welcome_WumbleCat"), links(links) {}

void Welcome_WumbleCat::init() {
    listen(clip(), event::click, [this](const Event& event) { onClick(event); });
    hoverOver({"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame", "BtnAddGame"});
}

void Welcome_WumbleCat::skipIntro() const {
    for (const char* intro : {"welTibby", "welBtns", "welName1", "welName2", "welCats"}) {
        child(intro).gotoAndStop("end");
    }
}

void Welcome_WumbleCat::onClick(const Event& event) {
    const std::string name = event.target.name();
    answerTrayControl(event.target);
    const Clip menu = child("welBtns");
    if (menu.isAt("stop") || menu.isAt("end")) answerMenuButton(name);
}

void Welcome_WumbleCat::answerTrayControl(const Clip& target) {
    // A link button is ready from its second frame on.
    const bool isReady = target.frame() > 1;
    if (target.name() == "BtnFacebook" && isReady) {
        links.openSocialPage();
    } else if (target.name() == "BtnMoreGame" && isReady) {
        links.openAPKMoreGames();
    } else if (musicSwitch.answer(target, game)) {
        sound().setMusicVolume(game.musicOff ? 0 : usualVolumes.music);
    } else if (effectsSwitch.answer(target, game)) {
        sound().setSoundVolume(game.soundOff ? 0 : usualVolumes.effects);
    }
}

void Welcome_WumbleCat::answerMenuButton(const std::string& name) {
    if (name == "BtnPlay") {
        send(PLAY_SELECTION);
        playButtonSounds();
    } else if (name == "BtnInstruction") {
        choose(PLAY_INSTRUCTION);
    } else if (name == "BtnCredit") {
        choose(PLAY_CREDIT);
    } else if (name == "BtnParent") {
        choose(PLAY_PARENT);
    } else if (name == "BtnRate") {
        choose(PLAY_RATESCREEN);
    } else if (name == "BtnSetting") {
        toggleTray();
        playButtonSounds();
    } else if (name == "BtnFacebook" || name == "BtnMoreGame") {
        closeTray();
        playButtonSounds();
    } else if (name == "BtnAddGame") {
        playButtonSounds();
    } else if (name == "hitAll") {
        closeTray();
    }
}

void Welcome_WumbleCat::choose(std::string_view choice) const {
    closeTray();
    send(choice);
    playButtonSounds();
}

void Welcome_WumbleCat::toggleTray() const {
    const Clip button = child(settingsButton);
    if (button.frame() == trayOpen) return closeTray();
    button.gotoAndStop(trayOpen);
    button.setChildTaps(true);
    button["inbtns"].gotoAndPlay(2);
}

void Welcome_WumbleCat::closeTray() const {
    child(settingsButton).gotoAndStop(trayClosed);
}

}  // namespace wumble
