/*
 * Drives the game: time comes in through `advance` and input through the pointer calls, and both
 * end in listeners, timers, tweens and frame ticks. `runUntil` moves the clock from one due moment
 * to the next instead of jumping to the end. Listeners, timers and tweens run inside a `Step`.
 * Steps nest, and only the outermost one runs the first scripts of new clips and then destroys
 * what was removed, so that nodes and actors outlive the calls that removed them.
 */
#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/node.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

constexpr int defaultFrameRate = 12;
/// After a stall the game goes on from where it was instead of racing to catch up.
constexpr Duration longestAdvance = 100ms;
constexpr float shortestSwipe = 80;

void collectPlaying(const Node& node, std::vector<std::shared_ptr<Node>>& playing) {
    for (const auto& child : node.children) {
        if (child->playing && child->frameCount() > 1) playing.push_back(child);
        if (!child->children.empty()) collectPlaying(*child, playing);
    }
}

// Gives null for a listener that was removed and for one whose lifetime has ended, so callers can
// hold ids across handlers that change the list.
const Listener* findListener(const Node& node, std::uint64_t id) {
    const auto found = ranges::find(node.listeners, id, &Listener::id);
    return found == node.listeners.end() || found->lifetime.expired() ? nullptr : &*found;
}

}  // namespace

Stage::Step::~Step() {
    // The depth drops only after the cleanup, so steps opened by first scripts or destructors
    // count as nested and start no cleanup of their own.
    if (stage.stepDepth == 1) {
        stage.runFirstScripts();
        stage.sweep();
    }
    --stage.stepDepth;
}

Stage::Stage(Library& library, std::uint32_t seed)
    : library(library), scripts(library), random(seed), rootNode(std::make_shared<Node>(*this)) {
    setFrameRate(defaultFrameRate);
}

Stage::~Stage() = default;

void Stage::handle(const std::function<void()>& work) {
    const Step step(*this);
    work();
}

void Stage::runFirstScripts() {
    // By index: the scripts make further clips.
    for (std::size_t i = 0; i < newborn.size(); ++i) {
        if (const auto node = newborn[i].lock()) node->runFirstScript();
    }
    newborn.clear();
}

// Each round takes the whole batch out first, so actors retired by a destructor go into a fresh
// list, and the rounds end when one adds none. The removed nodes are released only after that.
void Stage::sweep() {
    // An actor's destruction retires the actors that it owns.
    while (!retiredActors.empty()) std::exchange(retiredActors, {}).clear();
    removedNodes.clear();
}

void Stage::setFrameRate(int ticksPerSecond) {
    // In whole microseconds: 12 ticks per second give 1,000,000 / 12 = 83,333. Rates below 1 count
    // as 1. The next tick then falls a full new length from now.
    tickLength = Duration(1s) / std::max(ticksPerSecond, 1);
    nextTick = clock + tickLength;
}

void Stage::advance(Duration elapsed) {
    runUntil(clock + std::clamp(elapsed, Duration::zero(), longestAdvance));
}

void Stage::advanceOneTick() {
    // One run may end without a tick, since a callback can change the frame rate and so push the
    // next tick past the time asked for.
    for (const std::uint64_t before = tickCount; tickCount == before;) runUntil(nextTick);
}

Duration Stage::untilNextEvent() const {
    if (ranges::any_of(tweens, &Tween::isRunning)) return Duration::zero();
    const Timer* timer = nextTimer();
    return (timer ? std::min(timer->due, nextTick) : nextTick) - clock;
}

// Null when no timer runs. Of timers due at the same moment the one registered first wins, as only
// a strictly earlier one replaces it.
Timer* Stage::nextTimer() const {
    Timer* first = nullptr;
    for (Timer* timer : timers) {
        if (timer->isRunning() && (!first || timer->due < first->due)) first = timer;
    }
    return first;
}

// One thing happens per round, because any callback may change what is due. From 0 to 100 ms, with
// a one-shot timer due at 50 ms and a tick at 83 ms, the clock stops at 50 for the timer, at 83
// for the tick and at 100, where nothing is due and the loop ends. At the same moment tweens go
// first, then timers, then the tick.
void Stage::runUntil(Duration time) {
    while (true) {
        Timer* timer = nextTimer();
        const Duration due = std::min({time, nextTick, timer ? timer->due : time});
        if (due > clock) {
            clock = due;
            updateTweens();  // Their callbacks may change what is due, so look again.
        } else if (timer && timer->due <= clock) {
            timer->fire();
        } else if (nextTick <= clock) {
            // Moved on before the tick, so that a script which sets the frame rate in it has the
            // last word on when the next one falls.
            nextTick += tickLength;
            tick();
        } else {
            return;
        }
    }
}

void Stage::updateTweens() {
    // By index: a callback may make or destroy tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->isRunning()) tweens[i]->update();
    }
}

void Stage::tick() {
    handle([] {});  // Settles whatever was made outside an event.
    ++tickCount;

    // The listeners first: what the frames' scripts start in this tick is counted from the next one.
    std::erase_if(tickListeners, [](const TickListener& listener) {
        const auto source = listener.source.lock();
        return !source || !findListener(*source, listener.id);
    });
    // The count is taken once, so a tick listener added by a handler waits for the next tick.
    for (std::size_t i = 0, count = tickListeners.size(); i < count; ++i) {
        const auto source = tickListeners[i].source.lock();
        if (source) call(*source, tickListeners[i].id, {event::tick, Clip(source), pointerAt});
    }

    collectPlaying(*rootNode, advancing);
    // The list was gathered before any node moved, so a clip made by one of these advances is not
    // advanced by this loop.
    for (auto& node : advancing) std::exchange(node, nullptr)->advance();
    advancing.clear();
}

void Stage::pointerDown(Point point, Pointing by) {
    placePointer(point, by);
    // Where nothing takes the point this is the root, so a press and release on empty ground is a
    // click on the root.
    pressed = targetOrRoot(point);
    pressedAt = point;
    bubble({event::down, pressed, point});
}

void Stage::pointerMove(Point point, Pointing by) {
    placePointer(point, by);
    bubble({event::move, targetOrRoot(point), point});
}

void Stage::pointerUp(Point point, Pointing by) {
    placePointer(point, by);
    const Clip target = targetOrRoot(point);
    const Clip origin = std::exchange(pressed, {});
    bubble({event::up, target, point});
    if (origin == target) bubble({event::click, target, point});

    const float dx = point.x - pressedAt.x;
    // At least 80 units across and more than twice as far across as up or down: 90 by 40 is a
    // swipe, 90 by 45 is not. It goes to the clip where the press began, even if a click was sent
    // too.
    if (std::abs(dx) >= shortestSwipe && std::abs(dx) > 2 * std::abs(point.y - pressedAt.y)) {
        bubble({event::swipe, origin, point, dx > 0 ? 1 : -1});
    }
}

void Stage::notify(std::string_view type) {
    root().dispatch(type);
}

void Stage::placePointer(Point point, Pointing by) {
    pointerAt = point;
    pointedBy = by;
    // A dragged clip moves first, so the target below is looked up with the clip in its new place.
    followPointer();
    const Clip target = targetOrRoot(point);
    if (target == hovered) return;
    // `hovered` changes before any listener runs, so `isOverButton` already answers for the new
    // target.
    bubble({event::out, std::exchange(hovered, target), point});
    bubble({event::over, target, point});
}

void Stage::followPointer() {
    dragged.moveTo(dragged.parent().toLocal(pointerAt));
}

Clip Stage::targetAt(Point point) const {
    Node* found = rootNode->targetAt(point);
    return found ? Clip(found->weak_from_this()) : Clip();
}

Clip Stage::targetOrRoot(Point point) const {
    const Clip target = targetAt(point);
    return target ? target : root();
}

bool Stage::isOverButton() const {
    for (const Node* node = hovered.node().get(); node; node = node->parent) {
        if (node->buttonMode) return true;
    }
    return false;
}

void Stage::bubble(const Event& event) {
    // A listener of an earlier event may have taken the target away, as when `up` removes it
    // before `click` is sent.
    if (!event.target.isOnStage()) return;
    const Step step(*this);
    // The way up is fixed first, whatever the listeners then do to the tree.
    std::vector<std::shared_ptr<Node>> way;
    for (Node* node = event.target.node().get(); node; node = node->parent) way.push_back(node->shared_from_this());
    for (const auto& node : way) deliver(*node, event);
}

// The ids are gathered first: a listener added by a handler waits for the next event, and one that
// was removed is skipped by `call`.
void Stage::deliver(Node& node, const Event& event) {
    const Step step(*this);
    std::vector<std::uint64_t> ids;
    for (const Listener& listener : node.listeners) {
        if (listener.type == event.type) ids.push_back(listener.id);
    }
    for (const std::uint64_t id : ids) call(node, id, event);
}

void Stage::call(Node& node, std::uint64_t listenerId, const Event& event) {
    const Listener* listener = findListener(node, listenerId);
    if (!listener) return;
    const Step step(*this);
    const auto handler = listener->handler;  // Kept alive, since it may remove itself.
    (*handler)(event);
}

void Stage::draw(DrawList& list) const {
    list.clear();
    rootNode->draw(list, {}, 1);
}

void Stage::recordFault(std::string what) {
    // Nobody collects them in a player's run, so they must not pile up.
    constexpr std::size_t mostKept = 200;
    if (faults.size() < mostKept) faults.push_back(std::move(what));
}

std::vector<std::string> Stage::takeFaults() {
    return std::exchange(faults, {});
}

}  // namespace wumble
