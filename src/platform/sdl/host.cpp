#include "platform/sdl/host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/input.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/system_services.h"
#include "platform/sdl/window.h"
#include "platform/services/analytics.h"
#include "platform/services/file_store.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

namespace wumble {
namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t freshSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

struct Host::Parts {
    explicit Parts(const Options& options)
        : window(options.title.c_str(), options.fullscreen, content),
          store(makeStore(options.dataDir ? options.dataDir : userDataFolder())),
          application(options.version) {
#ifdef __EMSCRIPTEN__
        content.onUnreadable([](const std::filesystem::path& file) {
            web::showNotice("The game's file " + file.filename().string() +
                            " is missing on the server or damaged: it cannot go on.");
        });
#endif
    }

    /// One frame: the input since the last, a step of the stage and its picture. The window's loop and the page's
    /// animation frames both call it. Returns whether the picture changed.
    bool frame() {
        handleEvents();
        const Clock::time_point now = Clock::now();
        if (application.isExiting() || window.isHidden()) {
            lastFrame = now;
            return false;
        }
        return showFrame(now - std::exchange(lastFrame, now));
    }

    void handleEvents() {
        for (SDL_Event event; !application.isExiting() && SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) application.exit();
            window.notice(event);
            input.handle(event, window.size());
        }
        input.endFrame();
        mixer.startDecoded();
        dialogs.showPending(window.handle(), stage);
    }

    /// Returns whether the picture changed.
    bool showFrame(Clock::duration elapsed) {
        stage.advance(std::chrono::duration_cast<Duration>(elapsed));
        stage.draw(list);
        window.setHandCursor(stage.isOverButton());
        return window.show(list);
    }

    void sleepUntilSomethingHappens() const {
        const auto wait = std::chrono::floor<std::chrono::milliseconds>(stage.untilNextEvent());
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    }

    Content content{unitsFolder()};
    sdl::Window window;
    sdl::Mixer mixer{content};
    std::unique_ptr<Store> store;
    sdl::SystemDialogs dialogs;
    sdl::SystemBrowser browser;
    NoAnalytics analytics;
    sdl::SystemApplication application;
    Stage stage{content, freshSeed()};
    Platform platform{stage, content, mixer, *store, dialogs, browser, analytics, application};
    sdl::Input input{stage};
    DrawList list;
    Clock::time_point lastFrame = Clock::now();
};

Host::Host(const Options& options) : parts(std::make_unique<Parts>(options)) {}

Host::~Host() = default;

Platform& Host::platform() {
    return parts->platform;
}

void Host::setIcon(std::string_view className) {
    Stage backstage(parts->content, 0);
    const Rect box = backstage.root().addNew(className).bounds();
    if (box.empty()) return;
    DrawList list;
    backstage.draw(list);
    const float side = std::max(box.width, box.height);
    parts->window.setIcon(list, {box.centre().x - side / 2, box.centre().y - side / 2, side, side});
}

void Host::run() {
    parts->stage.notify(event::activate);
    parts->lastFrame = Clock::now();
#ifdef __EMSCRIPTEN__
    // The browser paces the frames, and gives none to a hidden page.
    web::playEveryFrame([this] { parts->frame(); });
#else
    bool mayBeMoving = true;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool changed = parts->frame();
        if (parts->application.isExiting()) return;
        if (parts->window.isHidden()) {
            SDL_WaitEvent(nullptr);
            parts->lastFrame = Clock::now();
            continue;
        }

        // Motion that begins with a tick shows only in the frame after it, so one still frame proves nothing.
        const bool isStill = !changed && !mayBeMoving;
        mayBeMoving = changed || isStill;
        if (isStill) parts->sleepUntilSomethingHappens();
        // A little under one refresh: the display sets the pace where it can, and this does where it cannot.
        std::this_thread::sleep_until(now + parts->window.refreshInterval() * 9 / 10);
    }
#endif
}

}  // namespace wumble
