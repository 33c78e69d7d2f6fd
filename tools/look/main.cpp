// Bakes the content and draws clips, rigs or sheets into a PNG file, with the game's own engine and renderer.

#include <unistd.h>

#include <iostream>

#include "bake/bake.h"
#include "look/contact_sheet.h"

namespace wumble::look {
namespace {

namespace fs = std::filesystem;

// Makes a view of 800 by 480 units a picture of 1200 by 720 pixels, unless a scale is given.
constexpr float viewScale = 1.5F;

/// Faults in the content are listed, and whatever is sound is still drawn.
bool look(const Request& request) {
    // Paths start from the program's own folder, so it can be run from anywhere.
    const fs::path build = fs::canonical("/proc/self/exe").parent_path();
    // The process number keeps two runs at the same time out of each other's units.
    const fs::path units = build / ("look-" + std::to_string(getpid()));
    Exhibition exhibition;
    // The subjects can only be looked up with a compiler, so the exhibition is filled during the
    // bake. The classes it makes up are returned to be baked along with the rest.
    const auto extraClasses = [&](bake::Compiler& compiler) {
        exhibition = Exhibition(request.subjects, compiler);
        return exhibition.extraClasses;
    };
    const std::vector<std::string> faults =
        bake::bakeUnits({fs::proximate(build / WUMBLE_CONTENT_FOLDER), units, build / "units" / "cache", extraClasses});
    for (const std::string& fault : faults) std::cerr << fault << '\n';

    Content content(units);
    const bool loaded = content.load("shell") && content.load("selection") && content.load("game");
    // Comes before the check, so that a failed load leaves no folder behind either.
    fs::remove_all(units);
    if (!loaded) throw std::runtime_error("cannot load the units");

    Stage stage(content, 1);
    stage.setFrameRate(content.frameRate("game"));
    std::vector<Cell> cells;
    for (const Exhibit& exhibit : exhibition.exhibits) {
        std::ranges::move(cellsOf(exhibit, request.ticks, stage), std::back_inserter(cells));
    }
    if (cells.empty()) throw std::runtime_error("there is nothing of that name");
    // These two write a single picture, so a class with several labels has to be asked for with
    // one of them.
    if ((request.alone || request.iconSide) && cells.size() > 1)
        throw std::runtime_error("that is more than one picture");
    // The icon goes first: if both options are given, `alone` has no effect.
    if (request.iconSide) {
        saveIcon(cells[0], *request.iconSide, content, request.file);
    } else if (request.alone) {
        saveCutOut(cells[0], request.scale.value_or(1), content, request.file);
    } else if (cells.size() == 1 && exhibition.exhibits[0].mode == Mode::view) {
        // Several views do not come here but go onto a sheet together.
        saveView(cells[0], request.scale.value_or(viewScale), content, request.file);
    } else {
        saveContactSheet(cells, request.scale, content, request.file);
    }
    // Faults make the program end with 1 even though the picture has been written.
    return faults.empty();
}

}  // namespace
}  // namespace wumble::look

int main(int argc, char** argv) {
    const auto request = wumble::look::parseRequest({argv + 1, argv + argc});
    if (!request) {
        std::cerr << wumble::look::usage;
        // 2 stands for a command line that cannot be read, 1 for faults in the content or a
        // failure while drawing.
        return 2;
    }
    try {
        return wumble::look::look(*request) ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "look: " << fault.what() << '\n';
        return 1;
    }
}
