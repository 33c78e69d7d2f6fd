// The reward card, the level-up card and the way on to the next stage.

#include <array>

#include "game/activity/activity.h"
#include "game/activity/chain.h"
#include "platform/display/ranges.h"
#include "shell/game_data.h"

namespace wumble {
namespace {

constexpr int rewardCoins = 10;
constexpr int bonusScore = 1000;
constexpr int threeStars = 3;
/// Only on the first level's card does Next, too, wait for the kitten's celebration.
constexpr int stageWhoseNextWaits = 2;

std::string coinsText(int coins) {
    return std::to_string(coins) + " Coins";
}

/// The voices of someone sad, hurt or frightened: none of them goes on under a card that praises the child.
constexpr std::array cryingVoices{SOUND_WATCH,      SOUND_TENSED,           SOUND_SOB,           SOUND_SOB1,
                                  SOUND_WUMBLE_SOB, SOUND_WUMBLE_PAIN_MEOW, SOUND_WUMBLE_AFRAID, SOUND_WUMBLE_SHIVERING,
                                  SOUND_JAKE_TENSE, SOUND_JAKE_SOB,         SOUND_AKITO_TENSE,   SOUND_AKITO_SOB,
                                  SOUND_MIA_TENSE,  SOUND_MIA_SOB};

}  // namespace

// Banks what the current step is worth, then sets the next one back to promptScore. A mood step in
// Impatience::climb sets addScore to lateScore, so a delay affects just the next amount banked.
void Activity::updateScoreBar() {
    gameScore += addScore;
    addScore = promptScore;
}

void Activity::showPawScreen() {
    // The flag is set before anything else happens, so a second call neither pays the coins again
    // nor adds another card.
    if (rewarded) return;
    rewarded = true;
    game.totalScore = withCoins(game.totalScore, rewardCoins);

    btnPause.setTaps(false, false);
    hideHint();
    // A resting character ignores both ticks and misses, so no mood changes, and no new sobbing
    // starts from one, while the card is up.
    for (Impatience* character : characters) character->rest();
    showHand = false;
    busy = false;
    for (const int voice : cryingVoices) stopSound(voice);

    const Clip holder = child("blankMC");
    holder.setTaps(true, true);
    pawScreen = holder.addNew("PawScreen");
    pawScreen["pawMC.aTxtBox"].gotoAndStop(praiseOf(stageNumber));
    pawScreen["pawMC.pawTxt"].setText(coinsText(rewardCoins));
    pawScreen["pawMC.btnNext"].gotoAndStop("unlocked");
    pawScreen.gotoAndPlay(2);
    showWhichCardButtonsAct();
    playSound(SOUND_LEVELUP);
}

// showPawScreen stops the crying voices that are already sounding; this covers those asked for
// later. Without a card pawScreen is empty and nothing is muted.
bool Activity::mutesUnderTheCard(int sound) const {
    return pawScreen && ranges::find(cryingVoices, sound) != cryingVoices.end();
}

void Activity::removePawScreen() {
    pawScreen.remove();
}

void Activity::showLevelUp() {
    // Guards the payout as in showPawScreen: the level's coins are added once per activity.
    if (endGame) return;
    endGame = true;
    showHand = false;
    removeDragObject();

    // One table row supplies the coins, the done flag and the next card. Stage 9 falls in the row
    // that starts at 7: 20 coins, isLevel3Done and "Level4".
    const Level& level = levelOf(stageNumber);
    game.totalScore = withCoins(game.totalScore, level.coins);
    game.TotalPaws = game.totalScore;
    game.*level.doneMark = true;
    game.recentlyPlayedLevel = level.nextCard;
    // The frame saves during this call, so the total and the done mark must be written before it.
    send(UPDATE_DATA);

    const Clip card = child("levelUp");
    card["scoreBox.pawTxt"].setText(coinsText(game.totalScore));
    card["scoreBox.levelScore"].setText(std::to_string(gameScore));
    card["scoreBox.bonusScore"].setText(std::to_string(bonusScore));
    card["scoreBox.mySmiley"].gotoAndStop(threeStars);
    card["scoreBox.btnNext"].gotoAndStop("unlocked");
    card.gotoAndPlay(2);
    showWhichCardButtonsAct();
    // Has to come before the level-up sound, which it would otherwise cut off.
    game.soundController->stopAllSoundEffects();
    playSound(SOUND_LEVELUP);
}

void Activity::gameOver() {
    if (!clip().isOnStage()) return;
    game.soundController->stopAllSoundEffects();
    // Must be set before the event, because the frame picks the new activity by currentLevel
    // before send returns.
    game.currentLevel = stageAfter(stageNumber);
    send(START_LEVEL);
}

bool Activity::rewardNextActs() const {
    return pawScreen.isAt("end");
}

// No button acts before the card has reached "endL". Replay and Home also wait for
// game.clickLevelup; Next waits for it on stage 2 only, so on stage 9 it acts at once.
bool Activity::levelUpButtonActs(std::string_view button) const {
    const bool waitsForKitten = button != "btnNext" || stageNumber == stageWhoseNextWaits;
    return child("levelUp").isAt("endL") && (!waitsForKitten || game.clickLevelup);
}

// Uses the same tests as the tap handlers, so a button looks active exactly when a tap on it would
// count. It has to be called again whenever one of those conditions changes.
void Activity::showWhichCardButtonsAct() const {
    if (pawScreen) showActs(pawScreen["pawMC.btnNext"], rewardNextActs());
    if (!endGame) return;
    for (const std::string_view button : {"btnNext", "btnReplay", "btnHome"}) {
        showActs(child("levelUp.scoreBox")[button], levelUpButtonActs(button));
    }
}

void Activity::onCardButton() {
    // Once the level has ended, taps go to the level-up card alone, even if the reward card is
    // still there.
    if (endGame) {
        onLevelUpButton();
    } else if (str == "btnNext" && rewardNextActs() && tapped.isWithin(pawScreen)) {
        stopSound(SOUND_MOUSEOVER);
        onRewardTaken();
        playSound(SOUND_SELECTION);
    }
}

void Activity::onLevelUpButton() {
    if (!levelUpButtonActs(str)) return;
    // Uses up the flag in just those cases where levelUpButtonActs waited for it; Next on other
    // stages leaves it as it is.
    if (str != "btnNext" || stageNumber == stageWhoseNextWaits) game.clickLevelup = false;
    game.soundController->stopAllSoundEffects();

    if (str == "btnNext") {
        send(PLAY_SELECTION);
    } else if (str == "btnReplay") {
        game.isReplayCalled = true;
        // Replay goes back to the start of the level, not of the stage: from 9 to 7.
        game.currentLevel = levelOf(stageNumber).firstStage;
        send(START_LEVEL);
    } else {
        game.currentLevel = 1;
        send(GO_WELCOME);
    }
    // Comes after stopAllSoundEffects, which would silence it.
    playSound(SOUND_SELECTION);
}

}  // namespace wumble
