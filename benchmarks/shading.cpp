// How many pixels each frame that is drawn again costs the device, on the screens where the child only looks: the
// game is drawn on change at 1600 by 960 in the game's own renderer, over the picture that it keeps, as a window
// does; the software device counts the pixels for which its shaders ran, and the processor time of all the program's
// threads is taken for each frame drawn, until the device has finished it. Beside that it counts the pixels of the
// boxes that the renderer drew within, and those that differ from the frame shown before, which is the least that any
// way of drawing the frame must draw again. It needs no display:
//     build/shading

#include <SDL.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/shown_picture.h"
#include "platform/display/stage.h"
#include "platform/sdl/canvas.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

constexpr int width = 1600;
constexpr int height = 960;
constexpr Colour paper{255, 255, 255};

double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The device's count of the pixels for which its shaders ran, in the context that the canvas made current.
class ShadedPixels {
public:
    ShadedPixels() {
        genQueries = reinterpret_cast<decltype(genQueries)>(SDL_GL_GetProcAddress("glGenQueries"));
        beginQuery = reinterpret_cast<decltype(beginQuery)>(SDL_GL_GetProcAddress("glBeginQuery"));
        endQuery = reinterpret_cast<decltype(endQuery)>(SDL_GL_GetProcAddress("glEndQuery"));
        result = reinterpret_cast<decltype(result)>(SDL_GL_GetProcAddress("glGetQueryObjectui64v"));
        if (genQueries) genQueries(1, &query);
    }
    void begin() const {
        if (query) beginQuery(fragmentShaderInvocations, query);
    }
    std::uint64_t end() const {
        if (!query) return 0;
        endQuery(fragmentShaderInvocations);
        std::uint64_t count = 0;
        result(query, queryResult, &count);
        return count;
    }

private:
    static constexpr unsigned fragmentShaderInvocations = 0x82F4;
    static constexpr unsigned queryResult = 0x8866;
    void (*genQueries)(int, unsigned*) = nullptr;
    void (*beginQuery)(unsigned, unsigned) = nullptr;
    void (*endQuery)(unsigned) = nullptr;
    void (*result)(unsigned, unsigned, std::uint64_t*) = nullptr;
    unsigned query = 0;
};

class Screen {
public:
    explicit Screen(Driver& game) : game(game), stage(game.platform().stage) {
        game.passTick = [this] { this->game.passTickInFrames([this] { frame(); }); };
    }

    void measure(const std::string& name, Player& child, int ticks) {
        frames = 0;
        drawn = 0;
        shaded = 0;
        boxed = 0;
        differing = 0;
        milliseconds = 0;
        measuring = true;
        child.wait(ticks);
        measuring = false;
        const double viewPixels = double{width} * height;
        const auto perFrame = [this, viewPixels](double pixels) { return drawn ? pixels / viewPixels / drawn : 0.0; };
        std::printf(
            "%-10s %5d frames drawn of %5d; a frame drawn: %6.1f ms, %5.2f views shaded, %5.3f of the view in "
            "boxes, %5.3f of it changed\n",
            name.c_str(), drawn, frames, drawn ? milliseconds / drawn : 0.0, perFrame(shaded), perFrame(boxed),
            perFrame(differing));
        std::fflush(stdout);
    }

private:
    void frame() {
        stage.draw(list);
        ++frames;
        if (!shown.differs(list)) return;
        shown.show(list);
        const double start = processorMilliseconds();
        counter.begin();
        const double inBoxes = canvas.drawChanges(list, paper);
        (void)canvas.pixel(0, 0);  // Waits for the device.
        const std::uint64_t count = counter.end();
        const double took = processorMilliseconds() - start;
        std::vector<std::uint8_t> now = canvas.pixels();
        if (measuring) {
            ++drawn;
            shaded += static_cast<double>(count);
            boxed += inBoxes;
            differing += static_cast<double>(differingPixels(now));
            milliseconds += took;
        }
        before = std::move(now);
    }

    /// Of the pixels `now`, those that differ from the frame shown before.
    std::size_t differingPixels(const std::vector<std::uint8_t>& now) const {
        if (before.size() != now.size()) return now.size() / 3;
        std::size_t count = 0;
        for (std::size_t i = 0; i < now.size(); i += 3) {
            if (now[i] != before[i] || now[i + 1] != before[i + 1] || now[i + 2] != before[i + 2]) ++count;
        }
        return count;
    }

    Driver& game;
    Stage& stage;
    Canvas canvas{game.platform().content, width, height};
    ShadedPixels counter;
    ShownPicture shown;
    DrawList list;
    bool measuring = false;
    int frames = 0;
    int drawn = 0;
    double shaded = 0;
    double boxed = 0;
    double differing = 0;
    double milliseconds = 0;
    std::vector<std::uint8_t> before;
};

}  // namespace
}  // namespace wumble

int main() {
    using namespace wumble;
    constexpr int seconds = 10;
    constexpr int ticks = 12 * seconds;
    Driver game;
    Screen screen(game);
    Player child(game);
    child.wait(60);
    screen.measure("logo", child, 30 * seconds);
    stories::press(child, "bar.bar1.start2");
    child.wait(120);
    screen.measure("welcome", child, ticks);
    stories::press(child, "welBtns.BtnPlay");
    stories::takeTheGift(child);
    child.wait(120);
    screen.measure("selection", child, ticks);
    const std::string card = "textMC.list.Level1";
    stories::press(child, card);
    child.wait(120);
    screen.measure("tutorial", child, ticks);
    stories::press(child, "btnStart");
    child.wait(120);
    screen.measure("stage", child, ticks);
    stories::press(child, "btnPause");
    child.wait(120);
    screen.measure("pause", child, ticks);
    return 0;
}
