#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/host.h"
#include "shell/settings.h"
#include "shell/shell.h"

#ifdef WUMBLE_PAGE_PROBE
#include "playtest/page/probe.h"
#endif

namespace wumble {
namespace {

constexpr std::string_view usage = R"(Usage: wumblecat [--fullscreen] [--data-dir DIR]

  --fullscreen    fill the screen
  --data-dir DIR  keep the player's progress in DIR
)";
constexpr int exitBadUsage = 2;

std::optional<Host::Options> parse(std::span<char*> arguments) {
    Host::Options options{.title = "WumbleCat", .version = std::string(settings::version)};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--data-dir" && i + 1 < arguments.size()) {
            options.dataDir = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
#ifdef WUMBLE_PAGE_PROBE
    options.seed = seedOfPage();
#endif
    return options;
}

struct Game {
    explicit Game(const Host::Options& options) : host(options) {
        Platform& platform = host.platform();
        if (!SWCClass::loadShellUnit(platform.content, platform.stage.scripts)) {
            // The reason has been said. Without its shell there is no loading clip to leave up: the game ends.
            throw std::runtime_error("Cannot load the specified file. (" + (unitsFolder() / "shell.unit").string() +
                                     ")");
        }
        host.setIcon("AppIcon");
        platform.stage.handle([&] { shell = makeActor<SWCClass>(platform); });
#ifdef WUMBLE_PAGE_PROBE
        exposeToPage(host, [this] { return shell->status(); });
#endif
    }

    Host host;
    ActorPtr<SWCClass> shell;
};

void play(const Host::Options& options) {
    auto game = std::make_unique<Game>(options);
    game->host.run();
#ifdef __EMSCRIPTEN__
    // The page's animation frames go on playing it after `main` has returned.
    static_cast<void>(game.release());
#endif
}

}  // namespace
}  // namespace wumble

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << wumble::usage;
        return EXIT_SUCCESS;
    }
    const auto options = wumble::parse({argv, argv + argc});
    if (!options) {
        std::cerr << wumble::usage;
        return wumble::exitBadUsage;
    }
    try {
        wumble::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "wumblecat: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
