// The panel from which the kitten's toy is chosen.

#include "activities/living_room/living_room.h"

namespace wumble {

/// False for a tap that is not the panel's, such as the one that picks the chosen toy up.
bool Step3_WumbleCat::tapToyPanel() {
    if (!hintH.asks("h_Dtoy")) return false;
    if (str == "toy3" && toyOption.isAt("toyStop1")) {
        openToyPanel();
    } else if (str.starts_with("toy0") && toyOption.isAt("toyStop2")) {
        closeToyPanel(str);
    } else if (str == "toyClose" && toyOption.isAt("toyStop2")) {
        playEffects("click");
        closeToyPanel("normal");
    } else {
        return false;
    }
    return true;
}

void Step3_WumbleCat::onBackPressed_Step() {
    if (game.GameState == "toysPannel") closeToyPanel("normal");
}

void Step3_WumbleCat::openToyPanel() {
    busy = true;
    tibby.rest();
    currentBaby.gotoAndStop("normal");
    hideHint();
    game.enterPanel("toysPannel");
    toyOption.gotoAndPlay(2);
}

void Step3_WumbleCat::closeToyPanel(std::string_view chosen) {
    busy = true;
    toyLabel = chosen;
    pose("toy3", toyLabel);
    pose("chestToys", toyLabel);  // The chest keeps the toys that were not chosen.
    // Also for "normal": the back key can still undo a choice while the panel closes.
    hintH.clip["hint.thing.toyHint"].gotoAndStop(toyLabel);
    toyOption.gotoAndPlay("toyPlay2");
}

/// The panel has closed.
void Step3_WumbleCat::showSparkle() {
    game.setGameState("game");
    busy = false;
    if (toyLabel == "normal") {
        toyOption.gotoAndStop("toyStop1");
        return;
    }
    playEffects("star_appear");
    child("starAnim").gotoAndPlay(2);
    tibby.expect();
}

void Step3_WumbleCat::takeToy() {
    pose("starAnim", 1);
    stopSound(SOUND_STAR_APPEAR);
    dragObject.gotoAndStop(toyLabel);
}

}  // namespace wumble
