#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/driver.h"
#include "playtest/film.h"

namespace wumble {

enum class Pace : std::uint8_t {
    brisk,
    /// Keeps everybody waiting until they sob, and misses once before each drop.
    dawdling,
};

/// Plays a story by the pointer alone, as a child who follows the hints would. A step that cannot be done, and any
/// fault of the game, throws `std::runtime_error`, which says where the story stood.
///
///     Player child(game, Pace::brisk, "stage02");
///     child.awaitBubble("hintK", "fr_burger");
///     child.carry("hitPickBurger", "hitKeepBurger");
class Player {
public:
    /// With a name, the run makes a film strip (see `Film`).
    explicit Player(Driver& game, Pace pace = Pace::brisk, const std::string& filmName = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    void wait(int ticks);
    /// `what` is for the error message.
    void waitUntil(std::string_view what, const std::function<bool()>& done);
    void awaitLabel(std::string_view path, std::string_view label);
    void awaitStage(int stage);

    // These wait until the game asks for a step, and then take the player's time over it.

    void awaitCode(std::string_view code);
    /// The bubble stands open with this as the next-action code.
    void awaitBubble(std::string_view bubble, std::string_view code);
    /// The hint hand shows this label or frame.
    void awaitHand(Frame gesture);

    /// Taps the object, which must offer a finger enough room.
    void tap(std::string_view path);
    void tap(Point point);
    /// Taps where the hint hand's fingertip is: the origin of what the hand's frame shows.
    void followHand() { tap(fingertip()); }
    Point fingertip() const;
    /// Taps the object and makes sure that something is now carried.
    void pick(std::string_view path);
    /// Taps the middle of the object's box. A dawdler misses first, and picks the thing up again if it went back.
    void dropOn(std::string_view path);
    void carry(std::string_view from, std::string_view to);
    /// Rubs to and fro over the object's middle, two moves a tick, until `done` holds.
    void rub(std::string_view path, const std::function<bool()>& done);

    /// Waits for the reward card and taps its Next button.
    void takeReward();
    /// Waits until all buttons of the level-up card act, and taps one.
    void leaveLevel(std::string_view button = "btnNext");

    Driver& game;
    const Pace pace;

private:
    void tickOnce();
    void ponder();
    void missOnce(const Rect& target);
    void checkFaults();
    [[noreturn]] void fail(std::string_view why);

    Film film;
    bool films;
    int ticksSinceShot = 0;
    std::string picked;
};

}  // namespace wumble
