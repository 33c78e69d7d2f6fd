#pragma once

#include <string_view>

#include "platform/display/actor.h"
#include "platform/display/timing.h"
#include "selection/level_cards.h"
#include "selection/selection_state.h"
#include "selection/touch_list.h"

namespace wumble {

class Scripts;

/// The screen on which a level is chosen. A first visit begins with a gift of coins and a pan along the cards; until
/// that pan has ended, the cards and the Home button wait.
class LevelSelection_Selection : public Actor {
public:
    static constexpr std::string_view PLAY_TUTORIAL = "playTutorial";
    static constexpr std::string_view PLAY_WELCOME = "callWelcome";
    static constexpr std::string_view PLAY_YOUWIN = "CallYouWin";
    static constexpr std::string_view UPDATE_DATA = "updateSharedObj";

    LevelSelection_Selection(Stage& stage, SelectionState& state);

    static void registerScripts(Scripts& clips);

    /// Stops the screen's sounds, its input, and a gift or pan that is under way.
    void remove();
    /// The back key while the gift is up.
    void onBackPress();

private:
    void onClick(std::string_view name);
    void onDown(const Event& press);
    void onUp(const Event& release);
    void showCoins();
    void leaveBy(std::string_view request);

    // The first visit, in its order.
    void getBonus();
    void grantBonus();
    void coinsArrive();
    void removeBonusScreen();
    void showTween1();
    void showTween2();
    void finishPan();

    /// Makes `overlay` on top of the screen and plays it, unless it is there already.
    void addOverlay(Clip& overlay, std::string_view className, Point at);

    SelectionState& state;
    SoundController_Selection& sounds;
    ActorPtr<TouchList2> touchList;
    Clip item;  ///< The strip of cards.
    LevelCards cards;

    bool busy = true;  ///< No tap counts.
    float prevX = 0;   ///< Where a card was last pressed.
    Timer bonusTimer{*this};
    Tween pan{*this};
    Clip bonusScreen;
    Clip bCoins;
    Clip coinDrop;
    Clip swipeHand;
};

}  // namespace wumble
