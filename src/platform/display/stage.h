#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/actor.h"
#include "platform/display/random.h"
#include "platform/display/scripts.h"
#include "platform/display/timing.h"

namespace wumble {

/// What moves the pointer. A finger leaves nothing behind where it lifts; a mouse stays where it is.
enum class Pointing : std::uint8_t { mouse, finger };

/// The root of the display list, and the one place where time and input enter the game.
/// It must outlive every actor.
class Stage {
public:
    Stage(Library& library, std::uint32_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clip root() const { return Clip(rootNode); }

    Library& library;
    Scripts scripts;
    Random random;

    /// Runs `work` as one event: when it returns, the scripts of new clips run and what it removed is destroyed.
    /// The stage does this for all it sends; a host does it around its own calls into the game.
    void handle(const std::function<void()>& work);

    // Time.

    void setFrameRate(int ticksPerSecond);
    Duration now() const { return clock; }
    /// When the last frame tick fell, or the clock's start.
    Duration lastTick() const { return std::max(nextTick - tickLength, Duration::zero()); }
    /// Lets time pass, with the ticks, timers and tweens that fall into it. A stall counts as a short wait.
    void advance(Duration elapsed);
    /// Lets time pass up to and including the next frame tick.
    void advanceOneTick();
    /// How long the host may sleep when nothing moves.
    Duration untilNextEvent() const;

    // Input, in view units.

    void pointerDown(Point point, Pointing by = Pointing::mouse);
    void pointerMove(Point point, Pointing by = Pointing::mouse);
    void pointerUp(Point point, Pointing by = Pointing::mouse);
    /// Sends `event::activate`, `event::deactivate` or `event::backKey` to the root.
    void notify(std::string_view type);
    Point pointer() const { return pointerAt; }
    /// What moved the pointer last.
    Pointing pointing() const { return pointedBy; }
    /// What a tap there would report; empty where nothing takes it.
    Clip targetAt(Point point) const;
    /// Whether the pointer is over an object in button mode.
    bool isOverButton() const;

    /// Replaces `list` by the view as it looks now. Timelines and looks change it only at ticks; tweens, timers and
    /// the pointer between them.
    void draw(DrawList& list) const;

    /// Notes something that the game survived but that should not have happened, for tests to see.
    void recordFault(std::string what);
    std::vector<std::string> takeFaults();

private:
    friend class Actor;
    friend class Clip;
    friend class Node;
    friend class Timer;
    friend class Tween;
    friend struct RetireActor;

    class Step;
    struct TickListener {
        std::weak_ptr<Node> source;
        std::uint64_t id;
    };

    void runUntil(Duration time);
    Timer* nextTimer() const;
    void updateTweens();
    void tick();
    void runFirstScripts();
    void sweep();
    void placePointer(Point point, Pointing by);
    void followPointer();
    Clip targetOrRoot(Point point) const;
    void bubble(const Event& event);
    void deliver(Node& node, const Event& event);
    void call(Node& node, std::uint64_t listenerId, const Event& event);

    std::shared_ptr<Node> rootNode;
    int stepDepth = 0;
    std::vector<std::weak_ptr<Node>> newborn;
    std::vector<std::shared_ptr<Node>> removedNodes;
    std::vector<std::unique_ptr<Actor>> retiredActors;

    Duration clock{};
    Duration tickLength{};
    Duration nextTick{};
    std::uint64_t tickCount = 0;
    std::uint64_t listenerCount = 0;
    std::vector<TickListener> tickListeners;
    std::vector<std::shared_ptr<Node>> advancing;
    std::vector<Timer*> timers;
    std::vector<Tween*> tweens;

    Point pointerAt{viewWidth / 2, viewHeight / 2};
    Pointing pointedBy = Pointing::mouse;
    Point pressedAt;
    Clip pressed;
    Clip hovered;
    Clip dragged;

    std::vector<std::string> faults;
};

}  // namespace wumble
