// The speeds that the game and its random player depend on. See docs/platform.md for the targets.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "playtest/driver.h"

namespace wumble {
namespace {

constexpr int figureCount = 25;
constexpr int partsPerFigure = 19;
constexpr int framesPerCycle = 24;

/// 500 objects, all moving: 25 playing figures, each of 19 pictures that turn on every frame.
class BusyScene : public Library {
public:
    BusyScene() {
        for (int part = 0; part < partsPerFigure; ++part) {
            Placement limb{.content = &picture, .lastFrame = framesPerCycle, .stances = {}};
            for (int frame = 0; frame < framesPerCycle; ++frame) {
                limb.stances.push_back({Matrix::placed({0, 4.0F * part}, {1, 1}, 2.0F * frame)});
            }
            figure.placements.push_back(limb);
        }
        for (int i = 0; i < figureCount; ++i) {
            scene.placements.push_back({.content = &figure, .stances = {{Matrix::placed({30.0F * i + 30, 200})}}});
        }
    }

    const ClipDefinition* find(std::string_view /*className*/) override { return &scene; }
    int frameCount(std::string_view /*className*/) const override { return scene.frameCount; }

private:
    Picture picture{.name = "part", .box = {-10, -10, 20, 20}};
    ClipDefinition figure{.name = "Figure", .frameCount = framesPerCycle};
    ClipDefinition scene{.name = "Scene"};
};

void tickAndPrepareFrame(benchmark::State& state) {
    BusyScene library;
    Stage stage(library, 1);
    stage.root().addNew("Scene");
    DrawList list;
    for (auto _ : state) {
        stage.advanceOneTick();
        // Between two ticks, so that the frame is blended.
        stage.advance(std::chrono::milliseconds(40));
        stage.draw(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["sprites"] = static_cast<double>(list.size());
}
BENCHMARK(tickAndPrepareFrame)->Unit(benchmark::kMicrosecond);

/// The driver on the game's welcome screen, with cats added until 500 objects or more are drawn.
void driverTicks(benchmark::State& state) {
    Driver game({.screen = "welcome"});
    Stage& stage = game.platform().stage;
    DrawList list;
    for (int cats = 0; cats < 100 && list.size() < 500; ++cats) {
        stage.root().addNew("ChasingKitten").moveTo(viewRect.centre());
        stage.draw(list);
    }
    state.counters["sprites"] = static_cast<double>(list.size());
    for (auto _ : state) game.tick();
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(driverTicks)->Unit(benchmark::kMicrosecond);

std::filesystem::path builtUnits() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "units";
}

/// Content that has read the shell unit, as the game always has before another, so that the bands that the shell holds
/// for the game unit are checked with it.
std::unique_ptr<Content> contentWithShell(bool threads = canStartThreads) {
    auto content = std::make_unique<Content>(builtUnits(), threads);
    if (!content->load("shell")) throw std::runtime_error("the shell unit does not load");
    return content;
}

/// Opening the game unit and reading the definitions of its first screen, each time in new content that has read the
/// shell and then had `before` done to it, untimed.
void timeGameUnitLoad(benchmark::State& state, const std::function<void(Content&)>& before) {
    for (auto _ : state) {
        state.PauseTiming();
        auto content = contentWithShell();
        before(*content);
        state.ResumeTiming();
        if (!content->load("game") || !content->find("Welcome_WumbleCat")) {
            state.SkipWithError("the unit does not load");
        }
        state.PauseTiming();
        content.reset();
        state.ResumeTiming();
    }
}

/// Checking and opening the game unit: the first change to it where there is no thread to check its file on while
/// the logo plays.
void loadGameUnit(benchmark::State& state) {
    timeGameUnitLoad(state, [](Content&) {});
}
BENCHMARK(loadGameUnit)->Unit(benchmark::kMillisecond);

/// The same once its file has been checked while the logo played, which gives the start button four seconds: the
/// first change to the game unit as the player waits for it.
void loadPreparedGameUnit(benchmark::State& state) {
    timeGameUnitLoad(state, [](Content& content) {
        using namespace std::chrono_literals;
        content.prepare("game");
        std::this_thread::sleep_for(1s);
    });
}
BENCHMARK(loadPreparedGameUnit)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Where there are no threads, as in the browser, the file is checked in steps between the logo's frames: how many,
/// and how long the first, which checks the seal, and the slowest of the others take.
void prepareGameUnitInSteps(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration time) {
        return std::chrono::duration<double, std::milli>(time).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        const auto content = contentWithShell(false);
        state.ResumeTiming();
        int steps = 0;
        double first = 0;
        double slowest = 0;
        for (bool done = false; !done; ++steps) {
            const auto start = Clock::now();
            done = content->prepare("game");
            (steps == 0 ? first : slowest) = std::max(steps == 0 ? first : slowest, milliseconds(Clock::now() - start));
        }
        state.counters["steps"] = steps;
        state.counters["first ms"] = first;
        state.counters["slowest other ms"] = slowest;
    }
}
BENCHMARK(prepareGameUnitInSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace wumble
