/*
 * Collects draw lists during a run and renders them only when saved, as a grid of small views on
 * numbered PNG pages. An unset or empty WUMBLE_FILM leaves the folder empty, so shoot keeps
 * nothing and save then writes nothing.
 */
#include "playtest/film.h"

#include <cstdlib>

#include "platform/display/stage.h"
#include "platform/sdl/canvas.h"

namespace wumble {
namespace {

constexpr std::size_t columns = 3;
constexpr std::size_t rows = 4;
constexpr int cellWidth = 600;
constexpr int cellHeight = 360;
constexpr float gap = 3;

void markAction(DrawList& list, Point at) {
    constexpr Colour magenta{255, 0, 200};
    list.push_back(draw::Fill{{at.x - 10, at.y - 1.5F, 20, 3}, magenta});
    list.push_back(draw::Fill{{at.x - 1.5F, at.y - 10, 3, 20}, magenta});
}

// Fills rows from left to right: index 7 is row 2, column 1, so its corner is at 600, 720. The gap
// is taken off the right and bottom, leaving 597 by 357.
Rect cell(std::size_t index) {
    const std::size_t row = index / columns;
    return {static_cast<float>(index % columns * cellWidth), static_cast<float>(row * cellHeight), cellWidth - gap,
            cellHeight - gap};
}

}  // namespace

Film::Film(Platform& platform, std::string name) : platform(platform), name(std::move(name)) {
    if (const char* wanted = std::getenv("WUMBLE_FILM")) folder = wanted;
}

void Film::shoot(std::optional<Point> action) {
    if (folder.empty()) return;
    platform.stage.draw(moments.emplace_back());
    if (action) markAction(moments.back(), *action);
}

void Film::save() const {
    if (moments.empty()) return;
    std::filesystem::create_directories(folder);
    Canvas page(platform.content, columns * cellWidth, rows * cellHeight);
    for (std::size_t first = 0; first < moments.size(); first += columns * rows) {
        page.clear({40, 40, 40});
        for (std::size_t i = 0; i < columns * rows && first + i < moments.size(); ++i) {
            page.draw(moments[first + i], viewRect, cell(i));
        }
        // With thirteen moments, first is 0 and then 12, which gives pages 1 and 2.
        page.savePng(folder / (name + '-' + std::to_string(first / (columns * rows) + 1) + ".png"));
    }
}

}  // namespace wumble
