/*
 * Timers and tweens enter the stage's lists when made and leave them when destroyed, so the stage
 * can hold them by plain pointers. The stage's clock decides when `fire` and `update` are called.
 */
#include "platform/display/timing.h"

#include <algorithm>

#include "platform/display/node.h"

namespace wumble {

Timer::Timer(const Actor& owner) : stage(owner.stage), owner(owner.lifetime()) {
    stage.timers.push_back(this);
}

Timer::~Timer() {
    std::erase(stage.timers, this);
}

void Timer::start(Duration newInterval, int repeats, std::function<void()> newCallback) {
    // With an interval of zero a repeating timer would be due again at once, and the stage's loop
    // would never get past it.
    interval = std::max(newInterval, Duration{1});
    due = stage.now() + interval;
    repeatsLeft = repeats;
    callback = std::move(newCallback);
    running = true;
}

void Timer::fire() {
    const Stage::Step step(stage);
    // Counted from the due time, not from now, so firings do not drift. With 2 repeats left, the
    // first firing leaves 1 and the second stops the timer.
    due += interval;
    if (repeatsLeft != forever && --repeatsLeft == 0) running = false;
    const auto call = callback;  // A copy, since it may start the timer anew.
    call();
}

Tween::Tween(const Actor& owner) : stage(owner.stage), owner(owner.lifetime()) {
    stage.tweens.push_back(this);
}

Tween::~Tween() {
    std::erase(stage.tweens, this);
}

void Tween::start(Duration newLength, Easing newEasing, std::function<void(float)> newApply,
                  std::function<void()> newFinish) {
    begin = stage.now();
    length = std::max(newLength, Duration{1});
    easing = newEasing;
    apply = std::move(newApply);
    finish = std::move(newFinish);
    running = true;
    apply(0);
}

void Tween::update() {
    const Stage::Step step(stage);
    const Duration elapsed = stage.now() - begin;
    const auto move = apply;  // Copies, since either may start the tween anew.
    if (elapsed < length) {
        move(easing(static_cast<float>(elapsed.count()) / static_cast<float>(length.count())));
        return;
    }
    const auto end = finish;
    // Cleared before the calls, so a new start made in either of them stays in force. The old
    // `finish` is called even then.
    running = false;
    move(1);
    if (end) end();
}

}  // namespace wumble
