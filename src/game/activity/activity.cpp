#include "game/activity/activity.h"

#include "game/activity/chain.h"

namespace wumble {

Activity::Activity(Stage& stage, GameGlobals& game, const Setup& setup)
    : Step_WumbleCat(stage, game, setup.scene),
      hand(child("hand")),
      setup(setup),
      stageNumber(game.currentLevel),
      bigHand(child("bigHand")),
      btnPause(child("btnPause")),
      coins(child("Coins")),
      soundPannel(child("soundPannel")),
      liftShadow(clip().addNew("LiftShadow")) {
    liftShadow.hide();  // It is drawn beneath a held thing, not by itself.
    // The rewards of a level that was left unfinished are not kept.
    if (stageNumber == levelOf(stageNumber).firstStage) game.totalScore = game.TotalPaws;
    showCoins();
    bigHand.gotoAndStop(bigHand.frameCount());
    for (const std::string_view type : {event::down, event::move}) {
        listen(stage.root(), type, [this](const Event&) {
            attachHand();
            bigHand.gotoAndPlay(1);
        });
    }
}

void Activity::registerTemplateClips(Scripts& clips) {
    const auto blank = [](const Clip& self) { self["hint"].gotoAndStop("blank"); };
    const auto opened = [](Activity& activity, const Clip& self) { activity.bubbleOpened(self); };
    clips["hint_bubble_tbz_Level2_hospital_1235"].at(1, blank).at(2, opened);
    clips["hint_bubble_wumble_Level2_Treatment_1362"].at(1, blank).at(3, opened);

    // The reward card has landed, and its Next button acts.
    clips["PawScreen"].at(10, [](const Activity& activity) { activity.showWhichCardButtonsAct(); });
    // The level-up card has landed: its two cats start to celebrate.
    clips["Levelup_251"]
        .at(15,
            [](const Clip& card) {
                card.setTaps(true, true);
                card["scoreBox.wumble"].gotoAndPlay(2);
                card["scoreBox.katy"].gotoAndPlay(2);
            })
        .at(15, [](const Activity& activity) { activity.showWhichCardButtonsAct(); });
    // The card's buttons wait for the kitten, so that a stray tap cannot skip the celebration.
    clips["Mc_Wumblecatylevelup_255"].at({15, 28}, [](Activity& activity) {
        activity.game.clickLevelup = true;
        activity.showWhichCardButtonsAct();
    });
}

void Activity::init() {
    firstAction.start();
    begin();
}

void Activity::onEnter(const Event& /*event*/) {
    showCoins();
    beforeTick();
    attachHand();
    if (game.Paused) return;
    btnPause.gotoAndStop(1);
    if (levelPop) return;

    for (const Impatience* character : characters) character->stopStaleSounds();
    if (firstAction.elapsed(setup.firstActionDelay)) decideFirstAction();
    tickLaugh();
    onTick();
    for (HintBubble* bubble : bubbles) bubble->tick();
    for (Impatience* character : characters) character->tick();
    // After the counts, as a frame's script comes after the tick: a bubble that calls back on the frame that it opens
    // on starts its character's count for the next tick, as one that calls back a frame later does.
    for (HintBubble* bubble : bubbles) bubble->openIfDue();
    beckonInBubbles();
    if (highlight) highlight->tick();
    afterTick();
}

void Activity::beckonInBubbles() const {
    for (const HintBubble* bubble : bubbles) bubble->beckon(isCarrying());
}

void Activity::tickLaugh() {
    if (!laughHold.then || --laughHold.ticksLeft > 0) return;
    const auto then = std::move(laughHold.then);
    stopLaugh();
    then();
}

void Activity::stopLaugh() {
    laughHold = {};
    for (const int voice : {SOUND_LAUGH, SOUND_J_LAUGH, SOUND_WUMBLE_LAUGH, SOUND_KATY_LAUGH, SOUND_LAUGH_R}) {
        stopSound(voice);
    }
}

void Activity::onDown(const Event& event) {
    tapped = event.target;
    str = tapped.name();
    if (tapped == btnPause) pause();
    if (str == "btnNext" || str == "btnReplay" || str == "btnHome") onCardButton();
    if (endGame || busy || isReturning() || !clip().isOnStage()) return;

    if (isCarrying()) {
        const Clip carried = dragObject;
        onDrop();
        if (isCarrying(carried) && !isReturning()) onMiss();
    }
    if (!isCarrying() && canPick) onTap();
}

void Activity::onMove(const Event& event) {
    if (setup.hoverSound && !isOnBtn && event.target.name() == "btnNext") {
        isOnBtn = true;
        playSound(SOUND_MOUSEOVER);
    }
    onRub(event);
}

void Activity::onOut(const Event& event) {
    if (!isOnBtn || event.target.name() == "btnNext") return;
    isOnBtn = false;
    stopSound(SOUND_MOUSEOVER);
}

void Activity::playEffects(std::string_view key) {
    const SoundKey* effect = findSoundKey(setup.soundKeys, key);
    if (!effect) stage.recordFault("unknown sound key \"" + std::string(key) + '"');
    if (!effect || endGame || !clip().isOnStage() || (!effect->stops && mutesUnderTheCard(effect->sound))) return;
    if (effect->stops) {
        stopSound(effect->sound);
    } else {
        playSound(effect->sound);
    }
}

Clip Activity::bringIn(std::string_view name) const {
    Clip object = child(name);
    object.show();
    object.setTaps(true, false);
    return object;
}

void Activity::putAway(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) child(name).hide();
    disarm(names);
}

void Activity::disarm(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) child(name).setTaps(false, false);
}

void Activity::park(std::string_view name) const {
    const Clip area = child(name);
    area.setTaps(false, false);
    // By its far edge, since an area's box need not lie around its origin.
    area.setX(area.x() - area.bounds().right() - viewWidth);
}

void Activity::showCoins() const {
    coins.gotoAndStop(2);
    coins["txtCoin"].setText(std::to_string(game.totalScore));
    coins["currState"].setText(game.GameState);
    coins["prevGState"].setText(game.prevGameState);
}

void Activity::showActs(const Clip& thing, bool acts) const {
    constexpr float dimmed = 0.45F;
    thing.setLook(acts ? Looks{} : Looks{[](Duration) { return Look{.alpha = dimmed}; }});
}

void Activity::attachHand() const {
    // A finger that has lifted leaves nothing behind: a cursor there would read as a second hint hand.
    const bool byMouse = stage.pointing() == Pointing::mouse;
    bigHand.setVisible(showHand && byMouse && !isCarrying() && !game.Paused);
    bigHand.moveTo(stage.pointer());
}

void Activity::pause() {
    if (isCarrying() || levelPop || game.Paused) return;
    bigHand.hide();  // Keeps it out of the pause screen's snapshot.
    btnPause.gotoAndStop(2);
    send(GAME_PAUSE);
}

void Activity::bubbleOpened(const Clip& bubble) {
    for (const HintBubble* each : bubbles) {
        if (each->clip == bubble && each->onOpen) each->onOpen();
    }
}

}  // namespace wumble
