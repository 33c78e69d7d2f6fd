#pragma once

// The two sides of the bridge between the shell and the one unit that it has loaded.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/display/actor.h"
#include "shell/game_data.h"
#include "shell/grown_up_gate.h"

namespace wumble {

struct Platform;

/// What a unit uses of the shell. It outlives every unit.
class Bridge {
public:
    Bridge(Platform& platform, Store& store);
    virtual ~Bridge() = default;

    /// Switches to the unit that holds "welcome", "tutorial", "youWin" or "selection". The calling unit is unloaded
    /// before this returns, and destroyed when the current event is over.
    virtual void loadRequiredGame(std::string_view screen) = 0;

    /// Saves `gameData`.
    void updateSharedObject() { gameData.updateSharedObject(); }

    /// The run's one object of type `T`, made from `arguments` when it is first asked for. This is where a unit keeps
    /// what must outlive its unloading.
    template <class T, class... Arguments>
    T& lasting(Arguments&&... arguments) {
        auto& object = lastingObjects[typeid(T)];
        if (!object) object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        return *static_cast<T*>(object.get());
    }

    Platform& platform;
    GameData_SWCClass gameData;
    /// The browser as the game opens it: every address waits for a grown-up.
    GrownUpGate webGate;

    /// Routes the back key: "preloader" asks whether to exit, "menu" opens the unit's exit screen, and "play" leaves
    /// the key to the unit.
    std::string GameState = "preloader";
    std::string requiredScreen;       ///< The screen of the last request.
    int selectedLevel = 1;            ///< The stage whose card "tutorial" shows.
    std::string recentlyPlayedLevel;  ///< The card at which the level selection opens, "Level1" to "Level5".
    bool soundOffMain = false;        ///< The effects switch, on its way from one unit to the next.
    bool musicOffMain = false;        ///< The music switch, likewise.
    bool isHome = false;              ///< The welcome screen has been seen, so its intro is skipped.

private:
    std::map<std::type_index, std::shared_ptr<void>> lastingObjects;
};

/// Where the player is, as the playtest tool reports it.
struct Status {
    std::string screen;    ///< The `GameState` of the loaded unit, or else the shell's.
    int stage = 0;         ///< The running activity's stage.
    int coins = 0;         ///< The working total.
    std::string next;      ///< The activity's next-action code.
    std::string carrying;  ///< The name of what is on the player's finger.
};

/// What the shell uses of a unit's main class. Every load makes a new instance, adds its clip to the shell's, and
/// calls `setPortal` and then `Main`; unloading calls `clearGraphics` and then `resetAll`.
///
/// A main class also has a constructor from `Bridge&`, and a `static void registerScripts(Scripts&)` that runs once,
/// when the unit's file has been read.
class Unit : public Actor {
public:
    using Actor::Actor;

    /// Names the store that links lead to.
    virtual void setPortal(std::string_view pType) = 0;
    /// Opens the screen that the shell's `requiredScreen` names.
    virtual void Main() = 0;
    virtual void clearGraphics() = 0;
    virtual void resetAll() = 0;

    /// The back key while the shell's state is "play".
    virtual void onBackPressed_Game() = 0;
    /// The back key while the shell's state is "menu", which only a unit with a menu sees.
    virtual void createExitPopup() {}

    // For the playtest tool.

    virtual Status status() const = 0;
    /// Goes on from the tutorial card into its activity, as the card's start button does.
    virtual void skipTutorial() {}
};

}  // namespace wumble
