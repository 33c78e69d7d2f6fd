#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace wumble {

class Actor;
class Stage;

/// Time on the stage's clock, which only `Stage::advance` moves.
using Duration = std::chrono::microseconds;

/// Calls back at a fixed interval, between frame ticks. It dies with its owner.
class Timer {
public:
    static constexpr int forever = 0;

    explicit Timer(const Actor& owner);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Starts afresh, also when it is running.
    void start(Duration interval, int repeats, std::function<void()> callback);
    void stop() { running = false; }
    bool isRunning() const { return running && !owner.expired(); }

private:
    friend class Stage;
    void fire();

    Stage& stage;
    std::weak_ptr<const void> owner;
    std::function<void()> callback;
    Duration interval{};
    Duration due{};
    int repeatsLeft = 0;
    bool running = false;
};

/// Maps the elapsed share of a tween's time to the share of its way.
using Easing = float (*)(float);

namespace ease {
inline float linear(float t) {
    return t;
}
/// Quadratic: fast at first, then settling.
inline float out(float t) {
    return 1 - (1 - t) * (1 - t);
}
}  // namespace ease

/// Moves something at the display's rate. It dies with its owner.
class Tween {
public:
    explicit Tween(const Actor& owner);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    /// `apply` gets the eased share of the way: 0 at once, 1 last of all, just before `finish` is called.
    void start(Duration length, Easing easing, std::function<void(float)> apply, std::function<void()> finish = {});
    /// Leaves things where they are; `finish` is not called.
    void stop() { running = false; }
    bool isRunning() const { return running && !owner.expired(); }

private:
    friend class Stage;
    void update();

    Stage& stage;
    std::weak_ptr<const void> owner;
    std::function<void(float)> apply;
    std::function<void()> finish;
    Easing easing = ease::linear;
    Duration begin{};
    Duration length{};
    bool running = false;
};

}  // namespace wumble
