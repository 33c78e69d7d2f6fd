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
#include "platform/services/folder_claim.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/device.h"
#include "platform/web/page.h"
#include "platform/web/page_store.h"
#endif

namespace wumble {
namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t freshSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

/// What the player does, as opposed to what the window or the system does. A lifted finger or button is not.
bool isPlayersInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN: return true;
        default: return false;
    }
}

#ifdef __EMSCRIPTEN__
// The page's own: a form over the game, new tabs, and its history and screen.
using SystemDialogs = web::PageDialogs;
using SystemBrowser = web::PageBrowser;
using SystemApplication = web::PageApplication;
#else
using sdl::SystemApplication;
using sdl::SystemBrowser;
using sdl::SystemDialogs;
#endif

std::unique_ptr<SharedClaim> claimFor(const Host::Options& options) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(options);
    return std::make_unique<web::PageClaim>();
#else
    // From the claim's own thread, so that a sleeping loop hears of it.
    const auto wakeTheLoop = [] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    };
    const std::optional<std::filesystem::path> folder = options.dataDir ? options.dataDir : userDataFolder();
    if (!folder) return std::make_unique<SoleClaim>();
    return std::make_unique<FolderClaim>(*folder, wakeTheLoop);
#endif
}

std::unique_ptr<Store> storeFor(const Host::Options& options) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(options);
    return std::make_unique<web::PageStore>();
#else
    return makeStore(options.dataDir ? options.dataDir : userDataFolder());
#endif
}

}  // namespace

struct Host::Parts {
    explicit Parts(const Options& options)
        : window(options.title.c_str(), options.fullscreen, content),
          store(storeFor(options)),
          claim(claimFor(options)),
          application(options.version),
          stage(content, options.seed.value_or(freshSeed())) {
#ifdef __EMSCRIPTEN__
        content.onUnreadable([](const std::filesystem::path& file) {
            web::showNotice("The game's file " + file.filename().string() +
                            " is missing on the server or damaged: it cannot go on.");
        });
        // The game starts once the shell's unit is read, and the page goes on reading the others meanwhile.
        content.whileComing(web::unitIsComing);
#endif
    }

    /// One frame: the input since the last, a step of the stage and its picture. The window's loop and the page's
    /// animation frames both call it. Returns whether the picture changed.
    bool frame() {
        const bool waits = mustWait();
        handleEvents(waits);
        const Clock::time_point now = Clock::now();
        if (application.isExiting() || window.isHidden()) {
            lastFrame = now;
            return false;
        }
        // What stands still is still drawn, as the window changes.
        return showFrame(waits ? Clock::duration::zero() : now - std::exchange(lastFrame, now));
    }

    /// While play waits, the player's input is left out.
    void handleEvents(bool waits = false) {
        for (SDL_Event event; !application.isExiting() && SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) application.exit();
            window.notice(event);
            if (!waits || !isPlayersInput(event)) input.handle(event, window.size());
        }
        input.endFrame();
        mixer.startDecoded();
        deliverClaimChange();
#ifdef __EMSCRIPTEN__
        for (int presses = web::takeBackPresses(); presses > 0 && !waits; --presses) stage.notify(event::backKey);
        dialogs.deliverAnswer(stage);
#else
        dialogs.showPending(window.handle(), stage);
#endif
    }

    /// Another copy of the game asked for the progress, and this one lets go once it has saved; or it has it now.
    void deliverClaimChange() {
        switch (claim->takeChange()) {
            case SharedClaim::Change::asked:
                stage.notify(event::progressElsewhere);
                claim->letGo();
                break;
            case SharedClaim::Change::gained: stage.notify(event::progressHere); break;
            case SharedClaim::Change::none: break;
        }
    }

    /// The page may keep the game still; on the desktop it plays whenever it is shown.
    bool mustWait() {
#ifdef __EMSCRIPTEN__
        if (!web::mayPlay()) {
            lastFrame = Clock::now();
            return true;
        }
#endif
        return false;
    }

    /// Returns whether the picture changed.
    bool showFrame(Clock::duration elapsed) {
        const auto sinceLast = std::chrono::duration_cast<Duration>(elapsed);
        if (pace) {
            pace(sinceLast, list);
        } else {
            stage.advance(sinceLast);
            stage.draw(list);
        }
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
    std::unique_ptr<SharedClaim> claim;
    SystemDialogs dialogs;
    SystemBrowser browser;
    NoAnalytics analytics;
    SystemApplication application;
    Stage stage;
    Platform platform{stage, content, mixer, *store, dialogs, browser, analytics, application, *claim};
    sdl::Input input{stage};
    DrawList list;
    FrameStep pace;
    Clock::time_point lastFrame = Clock::now();
};

Host::Host(const Options& options) : parts(std::make_unique<Parts>(options)) {}

Host::~Host() = default;

Platform& Host::platform() {
    return parts->platform;
}

void Host::setIcon(std::string_view className) {
#ifdef __EMSCRIPTEN__
    // A page's icons are the site's own files; drawing this one would only put its picture before the first screen's.
    static_cast<void>(className);
#else
    Stage backstage(parts->content, 0);
    const Rect box = backstage.root().addNew(className).bounds();
    if (box.empty()) return;
    DrawList list;
    backstage.draw(list);
    const float side = std::max(box.width, box.height);
    parts->window.setIcon(list, {box.centre().x - side / 2, box.centre().y - side / 2, side, side});
#endif
}

void Host::paceFrames(FrameStep step) {
    parts->pace = std::move(step);
}

void Host::run() {
    parts->stage.notify(event::activate);
    parts->lastFrame = Clock::now();
#ifdef __EMSCRIPTEN__
    // The browser paces the frames, and gives none to a hidden page: the game hears of it at once.
    web::onVisibilityChange([this] {
        parts->handleEvents();
        parts->lastFrame = Clock::now();
    });
    web::playEveryFrame([this] { return parts->frame(); });
#else
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool drew = parts->frame();
        if (parts->application.isExiting()) return;
        if (parts->window.isHidden()) {
            SDL_WaitEvent(nullptr);
            parts->lastFrame = Clock::now();
            continue;
        }
        // Between ticks only tweens, timers and input change the picture, and each of them ends the sleep; so does a
        // picture or a sound that has finished decoding.
        if (!drew) parts->sleepUntilSomethingHappens();
        // A little under one refresh: the display sets the pace where it can, and this does where it cannot.
        std::this_thread::sleep_until(now + parts->window.refreshInterval() * 9 / 10);
    }
#endif
}

}  // namespace wumble
