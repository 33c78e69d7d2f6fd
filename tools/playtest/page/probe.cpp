#include "playtest/page/probe.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/display/stage.h"
#include "platform/sdl/host.h"
#include "playtest/probing.h"
#include "playtest/route.h"
#include "playtest/stage_times.h"
#include "shell/bridge.h"

namespace wumble {
namespace {

/// A route being followed, and what its frames have cost so far.
struct Following {
    Route route;
    int ticksPerFrame = 1;
    StageTimes own;     ///< The first tick of each frame, which follows the browser's own work.
    StageTimes inARow;  ///< The other ticks of a frame, each right after the one before, as a native loop runs.
    StageTimes whole;
    int lastStage = 0;
    std::size_t largestHeap = 0;      ///< The program's memory, which only grows.
    std::uintptr_t highestBreak = 0;  ///< How much of it the allocator has taken.
    std::optional<std::string> strayed;
    bool done = false;

    /// The page's whole last frame, which the main loop's hooks measure, counts for the stage that it showed.
    void step(Stage& stage, DrawList& list, const std::function<Status()>& status) {
        const double lastFrame = EM_ASM_DOUBLE({ return Module.wumbleLastFrame; });
        if (lastFrame > 0) whole.add(lastStage, lastFrame);
        for (int tick = 0; tick < ticksPerFrame && !done; ++tick) {
            const double milliseconds = followOneTick(stage, list, status);
            if (!done) (tick == 0 ? own : inARow).add(lastStage, milliseconds);
        }
    }

    /// The tick and the draw list, in milliseconds.
    double followOneTick(Stage& stage, DrawList& list, const std::function<Status()>& status) {
        const double start = emscripten_get_now();
        done = !route.followOneTick(stage);
        stage.draw(list);
        const double milliseconds = emscripten_get_now() - start;
        largestHeap = std::max(largestHeap, emscripten_get_heap_size());
        highestBreak = std::max(highestBreak, reinterpret_cast<std::uintptr_t>(sbrk(0)));
        if (done) return milliseconds;
        const Status now = status();
        strayed = route.strayed(now);
        done = strayed.has_value();
        lastStage = now.stage;
        return milliseconds;
    }

    nlohmann::json report(const Status& now) const {
        nlohmann::json out{{"own", own.summary()},     {"inARow", inARow.summary()}, {"whole", whole.summary()},
                           {"heapBytes", largestHeap}, {"usedBytes", highestBreak},  {"coins", now.coins}};
        if (strayed) out["strayed"] = *strayed;
        return out;
    }
};

struct Probe {
    Stage* stage = nullptr;
    std::function<Status()> status;
    bool held = false;
    int ticksToStep = 0;
    /// Whether the game has had a frame since the last step was asked for, and has done all of it.
    bool hasStepped = true;
    std::string reply;
    std::optional<Following> following;

    void frame(Duration elapsed, DrawList& list) {
        if (following && !following->done) {
            following->step(*stage, list, status);
            return;
        }
        if (!held) {
            stage->advance(elapsed);
        } else if (ticksToStep > 0) {
            stage->advanceOneTick();
            --ticksToStep;
        }
        hasStepped = ticksToStep == 0;
        stage->draw(list);
    }

    const char* answer(const auto& json) {
        reply = json.dump();
        return reply.c_str();
    }
};

Probe probe;

}  // namespace

void exposeToPage(Host& host, std::function<Status()> status) {
    probe.stage = &host.platform().stage;
    probe.status = std::move(status);
    probe.held = EM_ASM_INT({ return new URLSearchParams(location.search).has("held"); }) != 0;
    host.paceFrames([](Duration elapsed, DrawList& list) { probe.frame(elapsed, list); });
    // clang-format off
    EM_ASM({
        const withText = (text, call) => {
            const copy = allocateUTF8(text);
            const reply = JSON.parse(UTF8ToString(call(copy)));
            _free(copy);
            return reply;
        };
        // Kept on the first animation frame on which `done` holds.
        const once = (done) => new Promise((resolve) => {
            const look = () => done() ? resolve() : requestAnimationFrame(look);
            requestAnimationFrame(look);
        });
        window.wumbleTree = (path = "") => withText(path, Module._wumble_tree);
        window.wumbleStatus = () => JSON.parse(UTF8ToString(Module._wumble_status()));
        window.wumbleStep = (ticks) => {
            Module._wumble_step(ticks);
            return once(() => Module._wumble_has_stepped());
        };
        window.wumbleFollow = async (route, ticksPerFrame = 1) => {
            let start = 0;
            Module.preMainLoop = () => { start = performance.now(); };
            Module.postMainLoop = () => { Module.wumbleLastFrame = performance.now() - start; };
            Module.wumbleLastFrame = 0;
            withText(route, (text) => Module._wumble_follow(text, ticksPerFrame));
            await once(() => Module._wumble_has_followed());
            const report = JSON.parse(UTF8ToString(Module._wumble_route_report()));
            if (report.strayed) throw new Error(report.strayed);
            return report;
        };
    });
    // clang-format on
}

std::optional<std::uint32_t> seedOfPage() {
    // clang-format off
    const int seed = EM_ASM_INT({
        const seed = new URLSearchParams(location.search).get("seed");
        return seed === null ? -1 : Number(seed);
    });
    // clang-format on
    if (seed < 0) return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

}  // namespace wumble

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wumble_tree(const char* path) {
    return wumble::probe.answer(wumble::describeShown(*wumble::probe.stage, path));
}

EMSCRIPTEN_KEEPALIVE const char* wumble_status() {
    const wumble::Status now = wumble::probe.status();
    return wumble::probe.answer(
        nlohmann::json{{"screen", now.screen},
                       {"stage", now.stage},
                       {"coins", now.coins},
                       {"next", now.next},
                       {"carrying", now.carrying.empty() ? nlohmann::json() : nlohmann::json(now.carrying)}});
}

EMSCRIPTEN_KEEPALIVE void wumble_step(int ticks) {
    wumble::probe.ticksToStep += ticks;
    wumble::probe.hasStepped = false;
}

EMSCRIPTEN_KEEPALIVE int wumble_has_stepped() {
    return wumble::probe.hasStepped ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* wumble_follow(const char* route, int ticksPerFrame) {
    wumble::probe.following.emplace(
        wumble::Following{.route = wumble::Route::parse(route), .ticksPerFrame = std::max(ticksPerFrame, 1)});
    return "null";
}

EMSCRIPTEN_KEEPALIVE int wumble_has_followed() {
    return wumble::probe.following && wumble::probe.following->done ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* wumble_route_report() {
    return wumble::probe.answer(wumble::probe.following->report(wumble::probe.status()));
}

/// As when the game's view is uncovered: the next frame is drawn whole, and nothing else changes.
EMSCRIPTEN_KEEPALIVE void wumble_expose() {
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
}
}
