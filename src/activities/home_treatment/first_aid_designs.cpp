// The panels in which the player chooses the band-aids' design and the treat. A choice holds for the whole stage.

#include "activities/home_treatment/first_aid.h"

namespace wumble {
namespace {

constexpr Point overBandAidIcon{731, 431};
constexpr Point overPlate{175, 403};

}  // namespace

void Step4_WumbleCat::openBandAidPanel() {
    game.setGameState("toysPannel");
    game.prevGameState = "game";
    bandAidOption.gotoAndPlay(2);
}

void Step4_WumbleCat::openTreatPanel() {
    hideHint();
    game.enterPanel("biscuitPannel");
    biscuitOption.gotoAndPlay(2);
}

/// The panel that stands open, if any.
Clip Step4_WumbleCat::openPanel() const {
    if (bandAidOption.isAt("bandAidStop2")) return bandAidOption;
    return biscuitOption.isAt("biscuitStop2") ? biscuitOption : Clip();
}

void Step4_WumbleCat::tapOnPanel() {
    if (str.ends_with("Close")) {
        playEffects("click");
    } else if (str.starts_with("bandAid0")) {
        wounds.bandAidLabel = str;
        toolPicture("bandAid").gotoAndStop(str);
    } else if (str.starts_with("biscuit0")) {
        biscuitLabel = str;
        biscuit.gotoAndStop(str);
        hintH.clip["hint.thing.tBowl"].gotoAndStop(str);
    } else {
        return;
    }
    closePanel();
}

void Step4_WumbleCat::onBackPressed_Step() {
    if (openPanel()) closePanel();
}

void Step4_WumbleCat::closePanel() {
    const Clip panel = openPanel();
    busy = true;
    panel.gotoAndPlay(panel == bandAidOption ? "bandAidPlay2" : "biscuitPlay2");
}

void Step4_WumbleCat::bandAidPanelClosed() {
    if (showSparkle(wounds.bandAidLabel, overBandAidIcon)) {
        tibby.expect();
        return;
    }
    bandAidOption.gotoAndStop(1);
    tibby.rest();
    toolHint.restart();
}

void Step4_WumbleCat::treatPanelClosed() {
    if (showSparkle(biscuitLabel, overPlate)) {
        tibby.rest();
        return;
    }
    biscuitOption.gotoAndStop(1);
    showHint("pick_treat");
}

/// Goes back to the game, and sparkles over the design if one was chosen. Tells whether it was.
bool Step4_WumbleCat::showSparkle(std::string_view design, Point place) {
    game.setGameState("game");
    busy = false;
    if (design == "normal") return false;
    playEffects("star_appear");
    starAnim.moveTo(place);
    starAnim.gotoAndPlay(2);
    return true;
}

void Step4_WumbleCat::stopSparkle() const {
    starAnim.gotoAndStop(1);
    stopSound(SOUND_STAR_APPEAR);
}

}  // namespace wumble
