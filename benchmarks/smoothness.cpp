// Plays the whole game in a real window of 1600 by 960, one frame a tick, and reports how long the frames of
// each stage took. Run it on a quiet machine:
//     xvfb-run --server-args="-screen 0 1600x960x24" build/smoothness

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>

#include "platform/display/stage.h"
#include "platform/sdl/window.h"
#include "real_sound.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Times {
    std::vector<double> own;    ///< The tick and the draw list.
    std::vector<double> whole;  ///< With drawing and presenting.
    double longestChange = 0;   ///< From the last picture of what was up before to the first one of this.
};

class Stopwatch {
public:
    Stopwatch(Driver& game, sdl::Window& window) : game(game), window(window) {}

    void passTick() {
        Stage& stage = game.platform().stage;
        const Clock::time_point start = Clock::now();
        stage.advanceOneTick();
        sound.startNew();
        stage.draw(list);
        const double own = millisecondsSince(start);
        SDL_PumpEvents();
        const bool drew = window.show(list);

        const Status now = game.status();
        Times& times = stages[now.stage];
        if (now.stage != before.stage || (now.stage == 0 && now.screen != before.screen)) {
            times.longestChange = std::max(times.longestChange, millisecondsSince(lastPicture));
        } else if (drew) {
            times.own.push_back(own);
            times.whole.push_back(millisecondsSince(start));
        }
        before = now;
        lastPicture = Clock::now();
    }

    void report() const {
        std::printf(
            "stage  frames  own p50  own mean  own p99  whole p50  whole p99  whole max  change   "
            "(ms; stage 0 is the menus)\n");
        for (const auto& [stage, times] : stages) {
            std::printf("%5d %7zu %8.3f %9.3f %8.2f %10.1f %10.1f %10.1f %7.0f\n", stage, times.whole.size(),
                        percentile(times.own, 0.5), mean(times.own), percentile(times.own, 0.99),
                        percentile(times.whole, 0.5), percentile(times.whole, 0.99), percentile(times.whole, 1),
                        times.longestChange);
        }
    }

private:
    Driver& game;
    sdl::Window& window;
    RealSound sound{game};
    DrawList list;
    Status before;
    Clock::time_point lastPicture = Clock::now();
    std::map<int, Times> stages;
};

void measure() {
    const Clock::time_point start = Clock::now();
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // Waiting for the display is no work.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Driver game;
    sdl::Window window("WumbleCat", false, game.platform().content);
    Stopwatch stopwatch(game, window);
    game.passTick = [&] { stopwatch.passTick(); };
    game.tick();
    std::printf("Start to first picture: %.0f ms, with %.0f MB in use\n", millisecondsSince(start), peakMegabytes());

    // The game opens its window smaller than this.
    SDL_SetWindowSize(window.handle(), 1600, 960);
    SDL_SetWindowPosition(window.handle(), 0, 0);
    Player child(game);
    stories::wholeGame(child);
    stopwatch.report();
    std::printf("Window: %.0f by %.0f. Peak memory: %.0f MB\n", window.size().x, window.size().y, peakMegabytes());
}

}  // namespace
}  // namespace wumble

int main() {
    wumble::measure();
}
