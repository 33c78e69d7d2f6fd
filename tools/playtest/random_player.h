#pragma once

#include <cstdint>
#include <string>

#include "platform/display/random.h"
#include "playtest/driver.h"

namespace wumble {

/// A player who knows no story: taps, drums, rubs, waits, pauses, leaves and comes back, and presses the back key in
/// panels. Unless allowed to, it never quits a level. A stage that it cannot finish can be locked by a child, too.
class RandomPlayer {
public:
    RandomPlayer(Driver& game, std::uint32_t seed) : game(game), random(seed) {}

    /// Does one random thing.
    void act();

    /// Lets it use Home, Replay and the back key anywhere, now and then, so that it roams the whole game.
    bool mayQuit = false;

private:
    Point somewhere();
    void tapUnlessQuitting(Point point);
    void drum();
    void rub();
    void interrupt();
    void resume();

    Driver& game;
    Random random;
};

/// Lets the random player loose on a stage. Gives "" when it reaches the stage's end without a fault, else what
/// went wrong. With WUMBLE_FILM set, a failed run leaves a picture of where it stood.
std::string playAtRandom(int stage, std::uint32_t seed);

}  // namespace wumble
