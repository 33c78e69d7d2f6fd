/*
 * Runs the level choice from the welcome gift to the request that leaves the screen. When the gift
 * is due, a timer opens it, and closing it starts a pan out and back that ends in finishPan; later
 * visits skip what the shared state marks as done. Input is held back by busy and autoPanDone
 * together. The screen saves and loads nothing itself: it changes the shared state and then sends
 * a request on its clip, so the state must be right before each send.
 */
#include "selection/level_selection.h"

#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "shell/game_data.h"

namespace wumble {
namespace {

using namespace selection_sound;
using namespace std::chrono_literals;

constexpr int BonusScore = 150;
constexpr float panDistance = -796;
constexpr Duration panLegLength = 4s;
/// A release further than this to the side of the press is no tap on a card.
constexpr float tapTolerance = 10;

void removeOverlay(Clip& overlay) {
    // Empties the field as the clip goes, so that addOverlay can later make a new one.
    std::exchange(overlay, {}).remove();
}

}  // namespace

// The state's soundController must be filled by now, because sounds binds to its content.
LevelSelection_Selection::LevelSelection_Selection(Stage& stage, SelectionState& state)
    : Actor(stage, "LevelSelection_Selection"),
      state(state),
      sounds(*state.soundController),
      touchList(makeActor<TouchList2>(stage, state, 1330.F, 485.F)),
      item(clip().addNew("ScrollMC2")),
      cards(clip(), item, sounds) {
    state.totalScore = state.TotalPaws;
    showCoins();
    child("textMC").addChild(touchList->clip());
    touchList->addListItem(item);

    // A visit that was left during the pan comes back with the gift given but autoPanDone false,
    // and so pans again.
    if (state.getOneTimeBonus) {
        bonusTimer.start(100ms, 1, [this] { getBonus(); });
    } else if (state.autoPanDone) {
        busy = false;
    } else {
        showTween1();
    }

    listen(clip(), event::click, [this](const Event& click) { onClick(click.target.name()); });
    listen(clip(), event::down, [this](const Event& press) { onDown(press); });
    listen(clip(), event::up, [this](const Event& release) { onUp(release); });
    listen(clip(), event::move, [this](const Event&) {
        // Checking busy alone is not enough: it is also false while the gift is up.
        if (!busy && this->state.autoPanDone) cards.updateHover();
    });
    listen(clip(), event::tick, [this](const Event&) { showCoins(); });
}

void LevelSelection_Selection::registerScripts(Scripts& clips) {
    using Screen = LevelSelection_Selection;
    clips["BonusCoins"].at(15, [](Screen& screen) { screen.coinsArrive(); }).at(36, [](Screen& screen) {
        screen.removeBonusScreen();
    });
    clips["CoinDropAnim"].at(16, [](Screen& screen) { removeOverlay(screen.coinDrop); });
    clips["SwipeHand"].at(35, [](Screen& screen) { removeOverlay(screen.swipeHand); });
}

void LevelSelection_Selection::remove() {
    sounds.stopSound(SOUND_COINS_ADDED);
    cards.stopSounds();
    // Otherwise the gift could still open, or the pan still finish and save, after the screen was
    // left.
    bonusTimer.stop();
    pan.stop();
    for (const auto type : {event::click, event::down, event::up, event::move, event::tick}) unlisten(clip(), type);
}

void LevelSelection_Selection::showCoins() {
    const Clip counter = child("Coins");
    counter.gotoAndStop(2);
    counter["txtCoin"].setText(std::to_string(state.totalScore));
    counter["currState"].setText(state.GameState);
    counter["prevGState"].setText(state.prevGameState);
}

void LevelSelection_Selection::addOverlay(Clip& overlay, std::string_view className, Point at) {
    if (overlay) return;
    overlay = clip().addNew(className);
    overlay.moveTo(at);
    overlay.gotoAndPlay(2);
}

// Taps.

void LevelSelection_Selection::onClick(std::string_view name) {
    if (busy) return;
    if (name == "btnGet") {
        // Keeps a second tap from counting while the coins play; finishPan lifts it.
        busy = true;
        grantBonus();
        addOverlay(bCoins, "BonusCoins", {397.8F, 393.4F});
    } else if (name == "bonusClose") {
        onBackPress();
    } else if (name == "BtnHome" && state.autoPanDone) {
        leaveBy(PLAY_WELCOME);
    } else if (name == "btnNext") {
        leaveBy(PLAY_YOUWIN);
    } else {
        return;
    }
    // Played after leaveBy, since the handover stops all audio and would cut an earlier click
    // short.
    sounds.playSound(SOUND_CLICK);
}

void LevelSelection_Selection::onDown(const Event& press) {
    if (!busy && LevelCards::firstStageOf(press.target.name()) != 0) prevX = press.pointer.x;
}

void LevelSelection_Selection::onUp(const Event& release) {
    const int firstStage = LevelCards::firstStageOf(release.target.name());
    // After a press at 300, a release at 310 still opens the card and one at 311 does not.
    if (busy || !state.autoPanDone || firstStage == 0 || std::abs(release.pointer.x - prevX) > tapTolerance) return;
    // Set before the request, whose handler copies it to the shell.
    state.currentLevel = firstStage;
    leaveBy(PLAY_TUTORIAL);
    sounds.playSound(SOUND_CLICK);
}

void LevelSelection_Selection::leaveBy(std::string_view request) {
    remove();
    send(request);
}

// The first visit.

void LevelSelection_Selection::getBonus() {
    addOverlay(bonusScreen, "BonusScreen", {400, 240});
    // Beneath the Home button and the coin counter, which lies just below that.
    clip().addChildAt(bonusScreen, child("BtnHome").index() - 1);
    busy = false;
    state.GameState = "bonusScreen";
}

/// However the gift is closed, the coins are given, and only once.
void LevelSelection_Selection::grantBonus() {
    // The flag falls on the first call, so a later one adds nothing: 200 coins become 350 once,
    // and 99,900 stop at 99,999.
    if (std::exchange(state.getOneTimeBonus, false))
        state.TotalPaws = state.totalScore = withCoins(state.totalScore, BonusScore);
    send(UPDATE_DATA);
}

void LevelSelection_Selection::onBackPress() {
    grantBonus();
    showCoins();
    removeBonusScreen();
}

void LevelSelection_Selection::coinsArrive() {
    if (!child("Coins").find("coinAdd1")) return;
    showCoins();
    sounds.playSound(SOUND_COINS_ADDED);
    addOverlay(coinDrop, "CoinDropAnim", {27.8F, 75.25F});
}

void LevelSelection_Selection::removeBonusScreen() {
    removeOverlay(bCoins);
    removeOverlay(bonusScreen);
    showTween1();
    state.GameState = "selection";
}

void LevelSelection_Selection::showTween1() {
    // Moves the strip inside the list, not the list itself: a way of 0.25 puts it at -199 here and
    // at -597 on the second leg, which leads back to 0.
    pan.start(
        panLegLength, ease::out, [this](float way) { item.setX(panDistance * way); }, [this] { showTween2(); });
}

void LevelSelection_Selection::showTween2() {
    pan.start(
        panLegLength, ease::out, [this](float way) { item.setX(panDistance * (1 - way)); }, [this] { finishPan(); });
}

void LevelSelection_Selection::finishPan() {
    busy = false;
    // Set before the save is requested, or the next run would pan again.
    state.autoPanDone = true;
    send(UPDATE_DATA);
    sounds.playSound(SOUND_CAT_GREEDY_LAUGH);
    addOverlay(swipeHand, "SwipeHand", {670.05F, 365.75F});
}

}  // namespace wumble
