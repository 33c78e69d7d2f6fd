/*
 * Reduces mouse, touch, key and window events to one pointer and an active state, and passes them
 * to the stage. Presses and releases go out at once, while moves are held as one pending point
 * that a newer move replaces. A held move goes out just before the next press or release, or in
 * `endFrame`, which must therefore follow the frame's events. A finger and a held mouse button
 * exclude each other.
 */
#include "platform/sdl/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"

namespace wumble::sdl {
namespace {

/// A touch that stays within this many units for this long is a resting hand, and gives way to a new finger.
constexpr float restingReach = 16;
constexpr Uint32 restingMilliseconds = 800;

/// From shares of the window's width and height. A drag that leaves the window stays at its edge.
Point toView(float across, float down) {
    // Ends one unit short of the full size, so that a share of 1.0 still falls on a point inside
    // the view.
    return {std::clamp(across * viewWidth, 0.0F, viewWidth - 1), std::clamp(down * viewHeight, 0.0F, viewHeight - 1)};
}

Point toView(int x, int y, Point windowSize) {
    return toView(static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y);
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

void Input::handle(const SDL_Event& event, Point windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(event.button, windowSize); break;
        case SDL_MOUSEMOTION:
            // While a finger is the pointer, a hovering mouse must not pull it away.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger) {
                pendingMove = toView(event.motion.x, event.motion.y, windowSize);
                pendingBy = Pointing::mouse;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onTouch(event.tfinger); break;
        case SDL_KEYDOWN:
            if (isBackKey(event.key)) stage.notify(event::backKey);
            break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        default: break;
    }
}

void Input::endFrame() {
    deliverMove();
    movedThisFrame = false;
}

void Input::onMouseButton(const SDL_MouseButtonEvent& event, Point windowSize) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Point point = toView(event.x, event.y, windowSize);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // The mouse takes over: later events of that finger find no pointer to match and are
        // dropped.
        finger.reset();
        mouseHeld = true;
        press(point, Pointing::mouse);
    } else if (std::exchange(mouseHeld, false)) {
        release(point, Pointing::mouse);
    }
}

void Input::onTouch(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID || mouseHeld) return;
    const Point point = toView(event.x, event.y);
    const Finger touch{event.touchId, event.fingerId, point, event.timestamp};
    if (event.type == SDL_FINGERDOWN) {
        // With a finger at rest since 1000, a second one at 1700 is ignored, and one at 1800
        // becomes the pointer. The unsigned difference stays right when the timestamps wrap round.
        if (finger && event.timestamp - finger->restsSince < restingMilliseconds) return;
        finger = touch;
        press(point, Pointing::finger);
        return;
    }
    if (!finger || finger->device != touch.device || finger->id != touch.id) return;
    if (event.type == SDL_FINGERUP) {
        finger.reset();
        release(point, Pointing::finger);
        return;
    }
    // Starts the rest anew, place and time together. Trembling within reach leaves both alone, so
    // a hand that merely shakes still counts as resting.
    if (std::hypot(point.x - finger->restsAt.x, point.y - finger->restsAt.y) > restingReach) finger = touch;
    pendingMove = point;
    pendingBy = Pointing::finger;
}

void Input::onWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_SHOWN) setActive(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED ||
        event.event == SDL_WINDOWEVENT_HIDDEN) {
        setActive(false);
    }
}

void Input::press(Point point, Pointing by) {
    // Without a window manager no focus ever comes back, but a player who taps is there.
    setActive(true);
    // The held move goes first, to keep the order of events. If the frame has had its move
    // already, the held one is dropped, as the press brings its own point.
    deliverMove();
    pendingMove.reset();
    stage.pointerDown(point, by);
}

void Input::release(Point point, Pointing by) {
    deliverMove();
    pendingMove.reset();
    stage.pointerUp(point, by);
}

void Input::deliverMove() {
    // A move that comes after the frame's one delivery stays pending through `endFrame` and goes
    // out in the next frame.
    if (!pendingMove || movedThisFrame) return;
    movedThisFrame = true;
    stage.pointerMove(*std::exchange(pendingMove, std::nullopt), pendingBy);
}

void Input::setActive(bool nowActive) {
    // Minimising can bring both a lost focus and a minimised event; the stage hears of the change
    // once.
    if (std::exchange(active, nowActive) != nowActive) stage.notify(nowActive ? event::activate : event::deactivate);
}

}  // namespace wumble::sdl
