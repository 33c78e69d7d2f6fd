#pragma once

#include <SDL.h>

#include <optional>

#include "platform/display/stage.h"

namespace wumble::sdl {

/// Turns mouse, touch, key and focus events into the stage's input, which knows a single pointer and what moves it.
/// The mouse events that SDL makes from touches are left out: the touches themselves are the finger.
class Input {
public:
    explicit Input(Stage& stage) : stage(stage) {}

    /// `windowSize` is in the units of the mouse's coordinates.
    void handle(const SDL_Event& event, Point windowSize);
    /// Delivers the latest move. Rubbing counts moves, so there is at most one for each frame.
    void endFrame();

private:
    /// The finger that is the pointer. Other fingers are ignored while it is in use.
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID id;
        Point restsAt;
        Uint32 restsSince;
    };

    void onMouseButton(const SDL_MouseButtonEvent& event, Point windowSize);
    void onTouch(const SDL_TouchFingerEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void press(Point point, Pointing by);
    void release(Point point, Pointing by);
    void deliverMove();
    void setActive(bool nowActive);

    Stage& stage;
    std::optional<Finger> finger;
    bool mouseHeld = false;
    std::optional<Point> pendingMove;
    Pointing pendingBy = Pointing::mouse;
    bool movedThisFrame = false;
    bool active = true;
};

}  // namespace wumble::sdl
