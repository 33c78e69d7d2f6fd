// Plays the whole game in a real window of 1600 by 960, one frame a tick, and reports how long the frames of
// each stage took. Run it on a quiet machine:
//     xvfb-run --server-args="-screen 0 1600x960x24" build/smoothness

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "platform/display/stage.h"
#include "platform/sdl/window.h"
#include "playtest/stage_times.h"
#include "real_sound.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time that all the program's threads have taken, the software device's included. A loaded machine
/// stretches a frame's time on the clock, as other programs take turns on the cores, far more than this.
double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

class Stopwatch {
public:
    Stopwatch(Driver& game, sdl::Window& window) : game(game), window(window) {}

    void passTick() {
        Stage& stage = game.platform().stage;
        const Clock::time_point start = Clock::now();
        const double processorStart = processorMilliseconds();
        stage.advanceOneTick();
        sound.startNew();
        stage.draw(list);
        const double own = millisecondsSince(start);
        SDL_PumpEvents();
        const bool drew = window.show(list);

        const Status now = game.status();
        double& longestChange = longestChanges[now.stage];
        if (now.stage != before.stage || (now.stage == 0 && now.screen != before.screen)) {
            longestChange = std::max(longestChange, millisecondsSince(lastPicture));
        } else if (drew) {
            ownTimes.add(now.stage, own);
            wholeTimes.add(now.stage, millisecondsSince(start));
            workTimes.add(now.stage, processorMilliseconds() - processorStart);
        }
        before = now;
        lastPicture = Clock::now();
    }

    void report() const {
        const nlohmann::json owns = ownTimes.summary();
        const nlohmann::json wholes = wholeTimes.summary();
        const nlohmann::json works = workTimes.summary();
        std::printf(
            "stage  frames  own p50  own mean  own p99  whole p50  whole p99  whole max  work p50  work p99  change   "
            "(ms; stage 0 is the menus; work: the whole frame's processor time over all threads)\n");
        for (const auto& [stage, longestChange] : longestChanges) {
            const nlohmann::json& own = ofStage(owns, stage);
            const nlohmann::json& whole = ofStage(wholes, stage);
            const nlohmann::json& work = ofStage(works, stage);
            std::printf("%5d %7d %8.3f %9.3f %8.2f %10.1f %10.1f %10.1f %9.1f %9.1f %7.0f\n", stage,
                        whole["frames"].get<int>(), own["p50"].get<double>(), own["mean"].get<double>(),
                        own["p99"].get<double>(), whole["p50"].get<double>(), whole["p99"].get<double>(),
                        whole["max"].get<double>(), work["p50"].get<double>(), work["p99"].get<double>(),
                        longestChange);
        }
    }

private:
    /// A stage that was only changed to has no frames of its own.
    static const nlohmann::json& ofStage(const nlohmann::json& summary, int stage) {
        static const nlohmann::json none = {{"frames", 0}, {"p50", 0.0}, {"p99", 0.0}, {"max", 0.0}, {"mean", 0.0}};
        const auto found = summary.find(std::to_string(stage));
        return found == summary.end() ? none : *found;
    }

    Driver& game;
    sdl::Window& window;
    RealSound sound{game};
    DrawList list;
    Status before;
    Clock::time_point lastPicture = Clock::now();
    StageTimes ownTimes;                   ///< The tick, its sounds' start and the draw list.
    StageTimes wholeTimes;                 ///< With drawing and presenting.
    StageTimes workTimes;                  ///< The same in processor time.
    std::map<int, double> longestChanges;  ///< From the last picture of what was up before to the first one of this.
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
