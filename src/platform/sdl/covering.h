#pragma once

// Whether other windows cover the game's window whole, so that nothing it draws could be seen.

#include <SDL.h>

namespace wumble::sdl {

/// The X server says so to a window that asks, where nothing composes the windows: there a desktop shows each window
/// as it is, and one that lies beneath others whole is not seen. Where a compositor draws every window into one
/// picture, and on other systems, the window is never taken to be covered.
class Covering {
public:
    explicit Covering(SDL_Window& window);

    /// Returns whether the event changed it.
    bool notice(const SDL_Event& event);
    bool isWhole() const { return whole; }

private:
    bool whole = false;
};

}  // namespace wumble::sdl
