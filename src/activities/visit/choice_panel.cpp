// The panel on which the player may choose the children's juice (stage 17) or the cats' food (stage 18).

#include "activities/visit/visit.h"

namespace wumble {

using Visit = Step10_WumbleCat;

struct Visit::Choice {
    /// The step during which it is on offer.
    std::string_view code;
    /// The area that opens the panel, and the jug or jar that stands there.
    std::string_view opener;
    std::string_view container;
    /// The panel's page. Its items are named after it, with a number, and so are the flavours' labels.
    std::string_view page;
    std::string_view screenState;
    /// What shows the chosen flavour.
    std::vector<std::string_view> served;
    Point sparkle;
    /// Where the hand points once the panel has closed.
    std::string_view handIfChosen;
    std::string_view handIfNot;
};

const Visit::Choice* Visit::currentChoice() const {
    // clang-format off
    static const Choice choices[] = {
        {"h_Djuice1", "hitJuice2", "juiceJug", "juice", "juicePannel", {"juice01", "juice02", "hintH.hint.juiceBubble"},
         {232, 238}, "juice01", "pick_treat"},
        {"h_Dbowl", "hitTreat", "treatJar", "food", "foodPannel", {"treat", "hintH.hint.treatBowl"},
         {90, 302}, "treat", "pick_food"},
    };
    // clang-format on
    return stepAskedFor(choices);
}

void Visit::offerChoice() {
    const Choice* choice = currentChoice();
    if (!choice) return;
    arm(choice->opener);
    pose(choice->container, "beckon");
}

void Visit::withdrawChoice() {
    const Choice* choice = currentChoice();
    disarm(choice->opener);
    pose(choice->container, "still");
}

void Visit::tapChoice() {
    const Choice* choice = currentChoice();
    if (!choice) return;
    if (str == choice->opener && hintH.canAct()) {
        openPanel(*choice);
    } else if (foodPannel.isAt("end") && tapped.isWithin(foodPannel)) {
        if (str.starts_with(choice->page) && tapped != foodPannel) choose(*choice);
        if (str == "btnClose") foodPannel.gotoAndPlay("ani1");
    }
}

void Visit::openPanel(const Choice& choice) {
    hasSeenChoices = true;
    hintH.clip.hide();
    hideHint();
    busy = true;
    tibby.rest();
    poseChildren("normal", "normal");
    game.enterPanel(choice.screenState);
    foodPannel["pannel"].gotoAndStop(choice.page);
    foodPannel.gotoAndPlay(2);
}

void Visit::choose(const Choice& choice) {
    busy = true;
    hasChosen = true;
    withdrawChoice();
    for (const std::string_view thing : choice.served) pose(thing, str);
    foodPannel.gotoAndPlay("ani1");
}

void Visit::onBackPressed_Step() {
    if (foodPannel.isAt("end")) foodPannel.gotoAndPlay("ani1");
}

void Visit::pannelGone() {
    const Choice& choice = *currentChoice();
    game.setGameState("game");
    busy = false;
    if (hasChosen) {
        const Clip starAnim = child("starAnim");
        starAnim.moveTo(choice.sparkle);
        starAnim.gotoAndPlay(2);
        playEffects("star_appear");
    }
    // The jug or jar has been seen, and now the thing itself invites.
    pose(choice.container, "still");
    beckon("beckon");
    showHint(hasChosen ? choice.handIfChosen : choice.handIfNot);
    hintH.clip.show();
    tibby.expect();
}

void Visit::stopSparkle() {
    pose("starAnim", 1);
    stopSound(SOUND_STAR_APPEAR);
}

}  // namespace wumble
