// Where the game runs twice at once, one copy plays the player's progress and the other waits under a picture of
// Wumble asleep while she plays in another window, with a button to play here instead.

#include <utility>

#include "platform/display/stage.h"
#include "platform/services/claim.h"
#include "platform/services/platform.h"
#include "shell/shell.h"

namespace wumble {

void SWCClass::openProgress() {
    listen(stage.root(), event::progressElsewhere, [this](const Event&) { letGoOfProgress(); });
    listen(stage.root(), event::progressHere, [this](const Event&) { takeUpProgress(); });
    if (platform.claim.isHeld()) {
        gameData.initSharedObject(getAppVersion());
    } else {
        showElsewhere();
    }
}

/// What this copy has is saved while it still holds the claim; then its unit goes, with all it had not saved.
void SWCClass::letGoOfProgress() {
    gameData.updateSharedObject();
    webGate.close();
    readDelay.stop();
    removeGame();
    showElsewhere();
}

/// The record is read again as the other copy left it, and play begins again at the cover where it had got so far.
void SWCClass::takeUpProgress() {
    gameData.initSharedObject(getAppVersion());
    std::exchange(elsewhere, {}).remove();
    if (!requiredScreen.empty()) loadRequiredGame("welcome");
}

void SWCClass::showElsewhere() {
    if (elsewhere) return;
    elsewhere = stage.root().addNew("ElsewhereScreen");
    listen(elsewhere, event::click, [this](const Event& click) {
        if (click.target.name() == "btnPlayHere") platform.claim.askForIt();
    });
}

}  // namespace wumble
