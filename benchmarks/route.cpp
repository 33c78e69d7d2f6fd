// The whole game as a route that the browser's build can follow too, and the game's own work on it here, so that
// the two builds are compared on the same frames (scripts/bench --web does both):
//     build/route --write FILE   plays the whole game as a child would and writes down its route
//     build/route FILE           follows the route, one frame a tick, and prints the game's work in each stage

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/display/stage.h"
#include "playtest/stage_times.h"
#include "real_sound.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

using Clock = std::chrono::steady_clock;

void write(const char* file) {
    Driver game;
    Route route;
    game.record(route);
    Player child(game);
    stories::wholeGame(child);
    std::ofstream(file) << route.text();
    std::printf("%d ticks, to %d coins\n", route.length(), game.status().coins);
}

/// Prints the tick and draw list of each frame, by stage, as JSON. Each tick also starts its sounds in a real mixer,
/// as the browser's does.
void follow(const char* file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(std::string("cannot read ") + file);
    std::stringstream text;
    text << in.rdbuf();
    Route route = Route::parse(text.str());

    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Driver game;
    RealSound sound(game);
    Stage& stage = game.platform().stage;
    DrawList list;
    StageTimes own;
    for (;;) {
        const Clock::time_point start = Clock::now();
        const bool more = route.followOneTick(stage);
        sound.startNew();
        stage.draw(list);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!more) break;
        const Status now = game.status();
        if (const auto why = route.strayed(now)) throw std::runtime_error(*why);
        own.add(now.stage, milliseconds);
    }
    std::cout << nlohmann::json{{"own", own.summary()}, {"coins", game.status().coins}} << '\n';
}

}  // namespace
}  // namespace wumble

int main(int argc, char** argv) {
    const std::string_view usage = "Usage: route [--write] FILE\n";
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--write") {
            wumble::write(argv[2]);
        } else if (argc == 2) {
            wumble::follow(argv[1]);
        } else {
            std::cerr << usage;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "route: " << error.what() << '\n';
        return 1;
    }
}
