#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "shell/bridge.h"

namespace wumble {

/// All that a player gave the stage, tick by tick, written down so that another build of the game, such as the
/// browser's, plays the same game again: the same ticks, the same pointer at the same moments, and checks of where
/// the player should then be. A route is only worth following from the same start and with the same seed.
///
/// As text it is one step a line: "t 40" (ticks), "a 16666" (microseconds between ticks), "d 400 240 f" (the
/// pointer down, up or moved, by finger or mouse), "n backKey" (a notice to the stage) and "= 4 game 120" (the
/// stage, screen and coins that the last tick has reached).
class Route {
public:
    // Writing one down.

    void tick();
    void advance(Duration elapsed);
    void pointer(char action, Point point, Pointing by);
    void notify(std::string_view type);
    /// Notes where the player is when that differs from where the last check found them.
    void reached(const Status& now);

    std::string text() const;
    static Route parse(std::string_view text);

    /// The number of ticks in it.
    int length() const;

    // Following one.

    /// Gives the stage the next tick and the steps before it. False once nothing is left to follow.
    bool followOneTick(Stage& stage);
    /// Where the player differs from where the route says they should be after the tick just followed.
    std::optional<std::string> strayed(const Status& now) const;

private:
    struct Step {
        char kind = 't';  ///< 't', 'a', 'd', 'm', 'u', 'n' or '='.
        int count = 0;    ///< The ticks; the microseconds; the coins.
        int stage = 0;
        Point point;
        Pointing by = Pointing::mouse;
        std::string text;  ///< The notice; the screen.
    };

    void follow(Stage& stage, const Step& step) const;

    std::vector<Step> steps;
    Status lastChecked;
    std::size_t next = 0;
    int ticksLeftInStep = 0;
    std::optional<Step> check;
};

}  // namespace wumble
