/*
 * Starts the shell and answers the host: the constructor starts the logo, schedules the checks of
 * the unit files and hooks handlers to the stage, whose events drive the rest. GameState tells the
 * handlers whether a click or the back key belongs to play, to the menu or to neither.
 * loadedObject can be null in each of these states, as while a unit is still being read, so it is
 * tested before use.
 */
#include "shell/shell.h"

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/services/dialogs.h"
#include "platform/services/platform.h"
#include "shell/settings.h"

namespace wumble {

namespace {

/// Once the game lies on its side, it stays so.
bool allowsOrientation(const OrientationChange& change) {
    const bool onItsSide = change.current == Orientation::rotatedLeft || change.current == Orientation::rotatedRight;
    const bool standsUp = change.coming == Orientation::upright || change.coming == Orientation::upsideDown;
    // On a wide stage rotatedLeft to upright is refused, while rotatedLeft to rotatedRight passes,
    // and so does the first turn from upright onto a side.
    return !(change.stageIsWide && onItsSide && standsUp);
}

}  // namespace

SWCClass::SWCClass(Platform& platform, UnitFinder unitFinder)
    : Bridge(platform, platform.store), Actor(platform.stage), soundController(platform.audio), unitFinder(unitFinder) {
    soundController.playSound(shell_sound::SOUND_ORBEX);
    startIntro();
    prepareUnits();
    stage.setFrameRate(platform.content.frameRate("shell"));
    stage.root().addChild(clip());
    listen(clip(), event::click, [this](const Event& click) { onDown(click); });

    startAnalytics();
    guardOrientation();
    listen(stage.root(), event::activate, [this](const Event&) { handleActive(); });
    listen(stage.root(), event::deactivate, [this](const Event&) { handleDeactive(); });
    // Reads the player's record, or puts up the waiting screen if this copy does not hold the
    // claim. That screen goes on the root too and has to cover the shell's clip, which is
    // therefore added first.
    openProgress();
    listen(stage.root(), event::backKey, [this](const Event&) { onBackPressed(); });
}

void SWCClass::startAnalytics() {
    if (!platform.analytics.isSupported()) return;
    platform.analytics.createTracker(settings::trackingId);
    platform.analytics.sendScreenView("KWWumbleCat");
}

void SWCClass::guardOrientation() {
    if (platform.application.processor() == "ARM") platform.application.guardOrientation(allowsOrientation);
}

/// Drops the ".0.0" of "1.0.0", so that minor updates keep the player's progress.
std::string SWCClass::getAppVersion() const {
    constexpr std::size_t minorPart = 4;
    const std::string version = platform.application.version();
    // "1.4.2" has five characters and keeps the first, "1". The size is unsigned, so the test also
    // keeps a shorter version from wrapping round in the subtraction.
    return version.size() > minorPart ? version.substr(0, version.size() - minorPart) : "";
}

void SWCClass::handleActive() {
    platform.application.keepAwake();
    guardOrientation();
    if (loadedObject) soundController.setSoundVolume(80);
}

void SWCClass::handleDeactive() {
    soundController.setSoundVolume(0);
}

// The web question lies over everything, so it takes the key first and the unit beneath does not
// see it. In play or menu with no unit loaded the key does nothing; before the first unit is asked
// for, it brings the exit question.
void SWCClass::onBackPressed() {
    if (webGate.isAsking()) {
        webGate.close();
    } else if (GameState == "play") {
        if (loadedObject) loadedObject->onBackPressed_Game();
    } else if (GameState == "menu") {
        if (loadedObject) loadedObject->createExitPopup();
    } else {
        showModalExitQuestionDialog();
    }
}

/// Any content inside the shell gets a back or an exit button by giving it one of these names.
void SWCClass::onDown(const Event& click) {
    const std::string& name = click.target.name();
    if (name == "btn_back" && GameState == "play") {
        removeGame();
    } else if (name == "btn_exit" || (name == "btn_back" && GameState == "menu")) {
        showModalExitQuestionDialog();
    }
}

void SWCClass::showModalExitQuestionDialog() {
    if (!platform.dialogs.isSupported()) return;
    platform.dialogs.ask({"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"},
                         [&application = platform.application](const std::string& label) {
                             if (label == "YES!") application.exit();
                         });
}

Status SWCClass::status() const {
    return loadedObject ? loadedObject->status() : Status{.screen = GameState, .coins = gameData.TotalPaws};
}

void SWCClass::skipToScreen(std::string_view screen) {
    soundController.stopSound(shell_sound::SOUND_ORBEX);
    // The intro goes before the load, because the loading clip and the unit become children of
    // this same clip and would be swept away with it.
    for (const Clip& introClip : clip().children()) introClip.remove();
    loadRequiredGame(screen);
    // A unit read before is already complete here. For a new one the timer is running, and reading
    // at once spares the caller the wait; readUnitFile stops the timer itself.
    if (readDelay.isRunning()) readUnitFile();
}

void SWCClass::skipToStage(int stageNumber) {
    // Set before the load, since the unit is created and its Main runs inside skipToScreen.
    selectedLevel = stageNumber;
    skipToScreen("tutorial");
    if (loadedObject) loadedObject->skipTutorial();
}

}  // namespace wumble
