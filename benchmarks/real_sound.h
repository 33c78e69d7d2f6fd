#pragma once

#include <string>
#include <utility>

#include "platform/sdl/mixer.h"
#include "playtest/driver.h"

namespace wumble {

/// The play-through's sound is simulated, as its story needs; this real mixer beside it starts every sound that the
/// game starts, so that the time and memory that starting a sound takes count as they do in the game itself. The
/// caller chooses the sound device first (SDL's silent one, for a benchmark).
class RealSound {
public:
    explicit RealSound(Driver& game) : game(game), mixer(game.platform().content) {}

    /// Each sound that the game has started since the last call, and what has been decoded meanwhile.
    void startNew() {
        for (const std::string& asset : std::exchange(game.audio().started, {})) {
            mixer.stop(mixer.play(asset, Audio::forever, 1));
        }
        mixer.startDecoded();
    }

private:
    Driver& game;
    sdl::Mixer mixer;
};

}  // namespace wumble
