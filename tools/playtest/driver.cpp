/*
 * Runs the game's shell on a stage whose time and input come from method calls. World owns the
 * content, the stage, the simulated services and the shell, and the driver's methods act on them
 * through one pointer. Pointer events and notifications each pass through one private method,
 * which tells the recording route before the stage. Time passes in whole ticks through tick, or in
 * display frames during a swipe.
 */
#include "playtest/driver.h"

#include <stdexcept>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/folders.h"
#include "platform/services/analytics.h"
#include "platform/services/file_store.h"
#include "playtest/probing.h"
#include "shell/shell.h"

namespace wumble {
namespace {

constexpr int shotWidth = 1600;
constexpr int shotHeight = 960;
constexpr Duration displayFrame = Duration(std::chrono::seconds(1)) / 60;

/// The game opens one store; this one answers to any name.
class RecordStore : public Store {
public:
    explicit RecordStore(Values record) : record(std::move(record)) {}

    Values record;

private:
    Values load(const std::string& /*storeName*/) override { return record; }
    // Replaces the whole record, so keys absent from toSave are gone afterwards.
    bool save(const std::string& /*storeName*/, const Values& toSave) override {
        record = toSave;
        return true;
    }
};

}  // namespace

// Members are built in the order they are declared and destroyed in reverse. Content and stage
// come before the services that refer to them, the platform comes after all it bundles, and the
// shell is last so that it goes first, while everything it was given still exists.
struct Driver::World {
    explicit World(const Start& start)
        : content(start.unitsDir.empty() ? unitsFolder() : std::filesystem::path(start.unitsDir)),
          stage(content, start.seed),
          memory(start.record),
          files(start.dataDir),
          store(start.dataDir.empty() ? static_cast<Store&>(memory) : files) {}

    Content content;
    Stage stage;
    RecordStore memory;
    FileStore files;
    // Refers to memory or to files, so both are declared above it.
    Store& store;
    SimulatedAudio audio{stage, content};
    SimulatedDialogs dialogs{stage};
    SimulatedBrowser browser;
    NoAnalytics analytics;
    SimulatedApplication application;
    SimulatedClaim claim;
    Platform platform{stage, content, audio, store, dialogs, browser, analytics, application, claim};
    std::optional<Canvas> canvas;
    ActorPtr<SWCClass> shell;
};

Driver::Driver(const Start& start) : world(std::make_unique<World>(start)) {
    if (!SWCClass::loadShellUnit(world->content, world->stage.scripts))
        throw std::runtime_error("cannot load shell.unit");
    // Set before the shell is made, so that the shell finds the claim as this run wants it from
    // its first moment.
    world->claim.held = !start.anotherCopyPlays;
    world->stage.handle([&] { world->shell = makeActor<SWCClass>(world->platform); });
    world->stage.handle([&] {
        // A stage takes precedence over a screen when both are given. The skip goes through
        // world->shell, so it has to follow the step that assigns it.
        if (start.stage != 0) {
            world->shell->skipToStage(start.stage);
        } else if (!start.screen.empty()) {
            world->shell->skipToScreen(start.screen);
        }
    });
}

// Defined here because World is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::tick(int count) {
    for (int i = 0; i < count; ++i) {
        if (passTick) {
            passTick();
        } else {
            world->stage.advanceOneTick();
        }
        // The route is told of the tick first and then of the status that the tick led to.
        if (recording) {
            recording->tick();
            recording->reached(status());
        }
    }
}

// At 1440 ticks in two minutes a tick lasts a twelfth of a second, so this takes about five
// display frames. The frame in which the tick falls is also shown to eachFrame.
void Driver::passTickInFrames(const std::function<void()>& eachFrame) {
    const Duration before = world->stage.lastTick();
    while (world->stage.lastTick() == before) {
        world->stage.advance(displayFrame);
        eachFrame();
    }
}

// Tests done before each tick and once more after the last: a limit of 3 gives at most three ticks
// and four tests, and a limit of 0 a single test.
bool Driver::tickUntil(const std::function<bool()>& done, int limit) {
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == limit) return false;
        tick();
    }
    return true;
}

// The observer runs before the event is recorded, because it may let time pass, and the route must
// hold that time ahead of the event. An action other than 'd' or 'm' counts as letting go.
void Driver::pointer(char action, Point point, Pointing by) {
    if (beforePointer) beforePointer(action, point);
    if (recording) recording->pointer(action, point, by);
    switch (action) {
        case 'd': world->stage.pointerDown(point, by); break;
        case 'm': world->stage.pointerMove(point, by); break;
        default: world->stage.pointerUp(point, by); break;
    }
}

void Driver::down(Point point) {
    pointer('d', point, Pointing::mouse);
}

void Driver::move(Point point) {
    pointer('m', point, Pointing::mouse);
}

void Driver::up(Point point) {
    pointer('u', point, Pointing::mouse);
}

void Driver::tap(Point point) {
    pointer('d', point, Pointing::finger);
    pointer('u', point, Pointing::finger);
}

bool Driver::tap(std::string_view path) {
    const std::optional<Point> point = tapPoint(path);
    if (point) {
        tap(*point);
    } else {
        // Only a failed tap looks for the reason. The empty clip is ruled out first, then a hidden
        // one; what remains is an object whose middle reports something else, and the fault names
        // it.
        const Clip object = find(path);
        const std::string why = !object             ? "it is not there"
                                : !object.isShown() ? "it is hidden"
                                                    : "its middle reports \"" +
                                                          world->stage.targetAt(object.bounds().centre()).path() + '"';
        world->stage.recordFault("cannot tap \"" + std::string(path) + "\": " + why);
    }
    return point.has_value();
}

// From x 0 to x 80 in 8 moves, the finger is reported at 10, 20 and so on to 80, then lifts there.
// Time goes straight to the stage, not through tick, so passTick is not called for a game tick
// that falls within the swipe.
void Driver::swipe(Point from, Point to, int moves) {
    pointer('d', from, Pointing::finger);
    for (int step = 1; step <= moves; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(moves);
        if (recording) recording->advance(displayFrame);
        world->stage.advance(displayFrame);
        pointer('m', {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}, Pointing::finger);
    }
    pointer('u', to, Pointing::finger);
}

void Driver::notify(std::string_view type) {
    if (recording) recording->notify(type);
    world->stage.notify(type);
}

void Driver::back() {
    notify(event::backKey);
}

// The game is notified while the claim is still held, and the claim is dropped afterwards.
void Driver::progressElsewhere() {
    notify(event::progressElsewhere);
    world->claim.held = false;
}

// The claim is held before the game is notified, the reverse of progressElsewhere.
void Driver::progressHere() {
    world->claim.held = true;
    notify(event::progressHere);
}

void Driver::deactivate() {
    notify(event::deactivate);
}

void Driver::activate() {
    notify(event::activate);
}

Status Driver::status() const {
    return world->shell->status();
}

// Records the fault but still returns the empty clip, so the caller carries on.
Clip Driver::clip(std::string_view path) const {
    const Clip object = find(path);
    if (!object) world->stage.recordFault("missing object \"" + std::string(path) + '"');
    return object;
}

Clip Driver::find(std::string_view path) const {
    return objectAt(world->stage, path);
}

std::optional<Point> Driver::tapPoint(const Clip& object) const {
    return findTapPoint(world->stage, object);
}

std::vector<Clip> Driver::tree() const {
    return shownObjects(world->stage);
}

nlohmann::ordered_json Driver::describeTree() const {
    return describeShown(world->stage);
}

std::vector<std::string> Driver::takeFaults() {
    return world->stage.takeFaults();
}

void Driver::shot(const std::string& file) {
    // The canvas is made for the first shot and kept for later ones, so a run without shots never
    // creates it.
    Canvas& canvas = world->canvas ? *world->canvas : world->canvas.emplace(world->content, shotWidth, shotHeight);
    DrawList list;
    world->stage.draw(list);
    canvas.clear({255, 255, 255});
    canvas.draw(list);
    canvas.savePng(file);
}

Platform& Driver::platform() const {
    return world->platform;
}

SimulatedAudio& Driver::audio() const {
    return world->audio;
}

SimulatedDialogs& Driver::dialogs() const {
    return world->dialogs;
}

SimulatedBrowser& Driver::browser() const {
    return world->browser;
}

SimulatedApplication& Driver::application() const {
    return world->application;
}

SimulatedClaim& Driver::claim() const {
    return world->claim;
}

// With a data folder, saves go to the file store, and this stays the record that the run started
// with.
Store::Values Driver::savedRecord() const {
    return world->memory.record;
}

}  // namespace wumble
