#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "platform/services/platform.h"
#include "platform/services/store.h"
#include "playtest/route.h"
#include "playtest/simulated_services.h"
#include "shell/bridge.h"

namespace wumble {

/// Where and how a run begins. With neither stage nor screen it begins at the logo.
struct Start {
    int stage = 0;       ///< In that stage's activity, as after its tutorial card.
    std::string screen;  ///< "welcome", "selection" or "youWin".
    std::uint32_t seed = 1;
    std::string dataDir;   ///< Without one, nothing is read from or saved to disk.
    Store::Values record;  ///< Without `dataDir`: what earlier runs have saved, such as {{"numberOfPaws", 160}}.
    std::string unitsDir;  ///< In place of the unit files beside the program.
    bool anotherCopyPlays = false;  ///< Another copy of the game holds the progress as this one starts.
};

/// The real game with its real content, on simulated services and a simulated clock.
///
///     Driver game({.stage = 2});
///     ASSERT_TRUE(game.tickUntil([&] { return game.status().next == "fr_burger"; }));
///     game.tap("burger");
///     EXPECT_THAT(game.takeFaults(), IsEmpty());
///
/// Points are view units. A path is instance names joined by dots, unnamed ancestors left out:
/// "levelUp.scoreBox.btnNext". Where several objects have one path, the topmost shown one is meant.
class Driver {
public:
    /// Two minutes of the game.
    static constexpr int patience = 1440;

    /// Throws `std::runtime_error` when the shell unit cannot be loaded.
    explicit Driver(const Start& start = {});
    ~Driver();

    // Time.

    /// Frame ticks, with the timers and tweens that fall between them.
    void tick(int count = 1);
    /// Ticks until `done` holds, which may be at once. False when it still does not after `limit` ticks.
    [[nodiscard]] bool tickUntil(const std::function<bool()>& done, int limit = patience);

    /// Lets an observer take each tick over: it calls `Stage::advanceOneTick` itself, and looks.
    std::function<void()> passTick;
    /// Passes one tick as a window does, a display frame at a time, calling `eachFrame` after each: for a `passTick`
    /// that looks at every frame.
    void passTickInFrames(const std::function<void()>& eachFrame);
    /// Lets an observer look before each pointer event ('d', 'm' or 'u') reaches the stage. It may let time pass.
    std::function<void(char action, Point point)> beforePointer;
    /// Writes down from now on all that the game is given, and where that takes the player. It must outlive the
    /// driver's use.
    void record(Route& route) { recording = &route; }

    // The pointer. Only `swipe` takes time.

    /// One event of the mouse.
    void down(Point point);
    void move(Point point);
    void up(Point point);
    /// A finger's tap: down, then up, with no move before.
    void tap(Point point);
    /// Taps where that object is really reported. Where there is no such point: a fault, and false.
    bool tap(std::string_view path);
    /// A finger presses, moves there in `moves` even steps a sixtieth of a second apart, and lets go.
    void swipe(Point from, Point to, int moves = 8);

    // The device.

    void back();
    void deactivate();
    void activate();
    /// Another copy of the game asks for the progress, and this one lets go of it.
    void progressElsewhere();
    /// This copy now holds the progress.
    void progressHere();

    // Looking.

    Status status() const;
    /// An object that must be there: its absence is a fault.
    Clip clip(std::string_view path) const;
    /// An object that may be absent.
    Clip find(std::string_view path) const;
    bool isShown(std::string_view path) const { return find(path).isShown(); }
    /// The middle of an object's box, which is where to drop something on it.
    Point centreOf(std::string_view path) const { return clip(path).bounds().centre(); }
    /// A point where a tap reports that object, if there is one now.
    std::optional<Point> tapPoint(std::string_view path) const { return tapPoint(find(path)); }
    std::optional<Point> tapPoint(const Clip& object) const;
    /// Every shown object that has a name, back to front.
    std::vector<Clip> tree() const;
    /// The same, each with its path, class, frame, label, box and a point where a tap reports it.
    nlohmann::ordered_json describeTree() const;
    bool isPlaying(std::string_view asset) const { return audio().volumeOf(asset).has_value(); }
    /// The missing children, labels and sounds and the swallowed errors since the last call.
    std::vector<std::string> takeFaults();
    /// Writes a 1600 by 960 PNG, drawn by the game's own renderer.
    void shot(const std::string& file);

    // The world around the game.

    Platform& platform() const;
    SimulatedAudio& audio() const;
    SimulatedDialogs& dialogs() const;
    SimulatedBrowser& browser() const;
    SimulatedApplication& application() const;
    SimulatedClaim& claim() const;
    /// Without `dataDir`: what has been saved, ready to be the next run's `Start::record`.
    Store::Values savedRecord() const;

private:
    void pointer(char action, Point point, Pointing by);
    void notify(std::string_view type);

    struct World;
    std::unique_ptr<World> world;
    Route* recording = nullptr;
};

}  // namespace wumble
