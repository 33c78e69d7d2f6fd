#include "playtest/page/probe.h"

#include <emscripten.h>

#include <string>

#include "platform/display/stage.h"
#include "platform/sdl/host.h"
#include "playtest/probing.h"
#include "shell/bridge.h"

namespace wumble {
namespace {

struct Probe {
    Stage* stage = nullptr;
    std::function<Status()> status;
    bool held = false;
    int ticksToStep = 0;
    /// Whether the game has had a frame since the last step was asked for, and has done all of it.
    bool hasStepped = true;
    std::string reply;

    void frame(Duration elapsed, DrawList& list) {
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
    });
    // clang-format on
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
}
