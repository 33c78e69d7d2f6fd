#include "platform/sdl/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/content.h"
#include "platform/display/stage.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowInput : public testing::Test {
protected:
    WindowInput() {
        for (const auto type : {event::down, event::move, event::up}) {
            ear.listen(stage.root(), type, [this](const Event& event) {
                heard.push_back(std::string(event.type) + ' ' + std::to_string(std::lround(event.pointer.x)) + ' ' +
                                std::to_string(std::lround(event.pointer.y)));
            });
        }
        for (const auto type : {event::swipe, event::backKey, event::activate, event::deactivate}) {
            ear.listen(stage.root(), type, [this](const Event& event) { heard.emplace_back(event.type); });
        }
    }

    /// The window is twice as wide as the view, and half as high.
    void send(const SDL_Event& event) { input.handle(event, {1600, 240}); }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y, Uint32 mouse = 0) {
        send({.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y}});
    }
    void finger(Uint32 type, SDL_FingerID id, Point at, Uint32 time = 0) {
        send({.tfinger = {type, time, 1, id, at.x / viewWidth, at.y / viewHeight}});
    }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void window(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    Content noContent{""};
    Stage stage{noContent, 1};
    Actor ear{stage};
    sdl::Input input{stage};
    std::vector<std::string> heard;
};

TEST_F(WindowInput, TheMouseIsStretchedLikeTheViewAndHeldWithinIt) {
    button(SDL_MOUSEBUTTONDOWN, 400, 100);
    button(SDL_MOUSEBUTTONUP, 400, 900);
    EXPECT_THAT(heard, ElementsAre("pointerDown 200 200", "pointerUp 200 479"));
}

TEST_F(WindowInput, OtherButtonsEchoesOfTouchesAndStrayReleasesAreIgnored) {
    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    button(SDL_MOUSEBUTTONUP, 10, 10);
    finger(SDL_FINGERUP, 1, {10, 10});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WindowInput, AFrameDeliversOneMoveAndKeepsItsOrderWithPresses) {
    motion(20, 5);
    motion(40, 5);
    button(SDL_MOUSEBUTTONDOWN, 40, 5);
    motion(60, 5);
    input.endFrame();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pointerMove 20 10", "pointerDown 20 10"));
    input.endFrame();
    input.endFrame();
    EXPECT_THAT(heard, ElementsAre("pointerMove 30 10"));
}

TEST_F(WindowInput, ASecondFingerDoesNotDisturbASwipe) {
    finger(SDL_FINGERDOWN, 1, {500, 100}, 0);
    finger(SDL_FINGERMOTION, 1, {400, 100}, 900);
    finger(SDL_FINGERDOWN, 2, {50, 400}, 1000);
    finger(SDL_FINGERMOTION, 2, {60, 400}, 1010);
    finger(SDL_FINGERUP, 2, {60, 400}, 1020);
    input.endFrame();
    finger(SDL_FINGERUP, 1, {300, 100}, 1100);
    EXPECT_THAT(heard, ElementsAre("pointerDown 500 100", "pointerMove 400 100", "pointerUp 300 100", "swipe"));
}

TEST_F(WindowInput, ARestingHandDoesNotBlockTaps) {
    finger(SDL_FINGERDOWN, 1, {10, 470}, 0);
    finger(SDL_FINGERMOTION, 1, {12, 468}, 1900);
    input.endFrame();
    heard.clear();
    finger(SDL_FINGERDOWN, 2, {300, 200}, 2000);
    finger(SDL_FINGERUP, 2, {300, 200}, 2100);
    finger(SDL_FINGERUP, 1, {12, 468}, 3000);
    EXPECT_THAT(heard, ElementsAre("pointerDown 300 200", "pointerUp 300 200"));
}

TEST_F(WindowInput, TheStageKnowsAFingerFromTheMouseAndNotFromTheMouseThatTouchesMake) {
    finger(SDL_FINGERDOWN, 1, {300, 200});
    button(SDL_MOUSEBUTTONDOWN, 600, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 1, {300, 200});
    button(SDL_MOUSEBUTTONUP, 600, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    motion(600, 100, SDL_TOUCH_MOUSEID);
    input.endFrame();
    EXPECT_EQ(stage.pointing(), Pointing::finger);

    motion(20, 5);
    input.endFrame();
    EXPECT_EQ(stage.pointing(), Pointing::mouse);
    finger(SDL_FINGERDOWN, 1, {300, 200});
    finger(SDL_FINGERMOTION, 1, {340, 200});
    input.endFrame();
    EXPECT_EQ(stage.pointing(), Pointing::finger);
    EXPECT_THAT(heard, ElementsAre("pointerDown 300 200", "pointerUp 300 200", "pointerMove 10 10",
                                   "pointerDown 300 200", "pointerMove 340 200"));
}

TEST_F(WindowInput, EscapeAndTheDevicesKeyGoBackOnceAPress) {
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, 1);
    key(SDLK_SPACE);
    key(SDLK_AC_BACK);
    EXPECT_THAT(heard, ElementsAre("backKey", "backKey"));
}

TEST_F(WindowInput, LeavingAndComingBackAreEachToldOnce) {
    for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
        window(what);
    }
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "deactivate"));
}

}  // namespace
}  // namespace wumble
