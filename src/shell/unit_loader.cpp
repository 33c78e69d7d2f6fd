// The shell's unit loader: at most one unit is loaded, and a loading clip covers each switch.

#include <exception>
#include <iostream>
#include <stdexcept>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/services/platform.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

/// Reading a file blocks, so it waits until the loading clip has had time to be drawn.
constexpr Duration timeToShowLoading = 30ms;
/// Opening a unit's file holds up every other read for a while, so the first pictures of the logo come first.
constexpr Duration timeToShowLogo = 500ms;
/// A frame of the logo.
constexpr Duration timeBetweenChecks = 33ms;

constexpr std::string_view portalOf(std::string_view edition) {
    if (edition == "ios") return "APPS";
    return edition == "amz" ? "AZS" : "GP";
}

}  // namespace

bool SWCClass::loadShellUnit(Content& content, Scripts& scripts) {
    if (!content.load("shell")) return false;
    try {
        registerIntroScripts(scripts);
        return true;
    } catch (const std::logic_error& error) {
        // As for the other units: the index lacks a class that the shell has scripts for, or gives it fewer frames.
        std::cerr << "shell.unit does not fit the game: " << error.what() << '\n';
        return false;
    }
}

void SWCClass::loadRequiredGame(std::string_view screen) {
    if (loadedObject) removeGame();
    addLoading();
    requiredScreen = screen;
    GameState = screen == "welcome" ? "menu" : "play";
    if (screen == "selection") isHome = true;
    if (const UnitKind* kind = unitFinder(screen)) loadUnit(*kind);
}

/// Their files are checked while the logo plays, so that the first screen of each comes at once: the game's first, as
/// the start button leads there, a little between each two of the logo's frames where there are no threads for it.
void SWCClass::prepareUnits() {
    prepareDelay.start(timeToShowLogo, 1, [this] {
        prepareSteps.start(timeBetweenChecks, Timer::forever, [this] {
            for (const std::string_view screen : {"welcome", "selection"}) {
                const UnitKind* kind = unitFinder(screen);
                if (kind && !platform.content.prepare(kind->file)) return;
            }
            prepareSteps.stop();
        });
    });
}

void SWCClass::loadUnit(const UnitKind& kind) {
    requestedUnit = &kind;
    if (isLoaded) return;
    isLoaded = true;
    if (knownUnits.contains(&kind)) {
        completeHandler();
    } else {
        readDelay.start(timeToShowLoading, Timer::forever, [this] { readUnitFile(); });
    }
}

/// A file that is still coming, as in a page that reads the units while the game starts, is read once it is here.
void SWCClass::readUnitFile() {
    if (!platform.content.isHere(requestedUnit->file)) return;
    readDelay.stop();
    bool loaded = platform.content.load(requestedUnit->file);
    try {
        if (loaded && knownUnits.insert(requestedUnit).second) requestedUnit->registerScripts(stage.scripts);
    } catch (const std::logic_error& error) {
        // The file's index lacks a class that the game has scripts for, or gives it fewer frames than they take.
        std::cerr << requestedUnit->file << ".unit does not fit the game: " << error.what() << '\n';
        loaded = false;
    }
    if (!loaded) {
        constexpr const char* message = "Cannot load the specified file.";
        std::cerr << message << '\n';
        stage.recordFault(message);
        return;
    }
    completeHandler();
}

void SWCClass::completeHandler() {
    stage.setFrameRate(platform.content.frameRate(requestedUnit->file));
    loadedObject = requestedUnit->create(*this);
    clip().addChild(loadedObject->clip());
    loadedObject->setPortal(portalOf(settings::edition));
    try {
        loadedObject->Main();
        removeLoading();
    } catch (const std::exception& error) {
        // The unit stays loaded behind the loading clip, so that the back key still reaches it.
        stage.recordFault(std::string("Main failed: ") + error.what());
    }
}

void SWCClass::removeGame() {
    if (loadedObject) {
        loadedObject->clearGraphics();
        loadedObject->resetAll();
        loadedObject.reset();
        addLoading();
    }
    isLoaded = false;
}

void SWCClass::addLoading() {
    if (!loading) loading = clip().addNew("LoadingScreen");
}

void SWCClass::removeLoading() {
    loading.remove();
    loading = {};
}

}  // namespace wumble
