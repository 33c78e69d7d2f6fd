/*
 * Writes content files to a temporary folder, bakes them into unit files and loads those, so that
 * a test can look at the clips a game would get. Tests take a clip by its class name and pass its
 * placements to the free functions, which turn them into pictures, matrices, points and readable
 * spans. Faults from the first bake are kept, and from then on they bar the way to every clip.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

#include "bake/bake.h"
#include "platform/content/content.h"
#include "support/temporary_folder.h"

namespace wumble {

/// Bakes some files, along with a sheet of plain shapes, and loads the game unit after the shell, as the game does.
struct Baked {
    explicit Baked(const std::map<std::string, std::string>& files) {
        folder.write("content/shape.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <g id="red" transform="translate(300 300)"><rect x="-10" y="-20" width="40" height="20" fill="#F00"/></g>
            <g id="blue"><circle r="10" fill="#0000ff"/></g>
            <g id="shaded"><use href="#red"/><rect x="30" y="-20" width="40" height="20" opacity="0.3"/></g>
            <g id="cut" data-clip="0 0 50 30"><circle r="500"/></g>
        </svg>)svg");
        // Written after the sheet, so an entry named "shape.svg" replaces it, while
        // "more/shape.svg" lies beside it.
        for (const auto& [name, text] : files) folder.write("content/" + name, text);
        faults = bake();
        content.load("shell");
        content.load("game");
    }

    std::vector<std::string> bake() const { return bake::bakeUnits({folder.path / "content", units}); }

    // Throws for an unknown class and also after any fault, even one in another file, so a test of
    // faults reads `faults` instead.
    const ClipDefinition& operator[](const std::string& className) {
        const ClipDefinition* clip = content.find(className);
        if (!clip || !faults.empty()) throw std::runtime_error(className + ": " + testing::PrintToString(faults));
        return *clip;
    }

    // Declared first because `units` is built from its path, and `content` from `units`.
    TemporaryFolder folder;
    std::filesystem::path units = folder.path / "units";
    std::vector<std::string> faults;
    Content content{units};
};

inline const Picture& pictureOf(const Placement& placement) {
    return *std::get<const Picture*>(placement.content);
}

inline const ClipDefinition& clipOf(const Placement& placement) {
    return *std::get<const ClipDefinition*>(placement.content);
}

// Stances count from the placement's first frame: on a span of 3-7, frame 4 reads stance 1. Past
// the last stance that one stays in force, so there must be at least one.
inline Matrix matrixOn(int frame, const Placement& placement) {
    return placement.stances[std::min<std::size_t>(frame - placement.firstFrame, placement.stances.size() - 1)].matrix;
}

inline Point originOn(int frame, const Placement& placement) {
    return matrixOn(frame, placement).apply(Point{});
}

/// Each placement as "name first-last"; one without a name goes by what it shows.
inline std::vector<std::string> spansOf(const ClipDefinition& clip) {
    std::vector<std::string> spans;
    for (const Placement& each : clip.placements) {
        // A nameless placement has to show a picture, or `pictureOf` throws.
        spans.push_back((each.name.empty() ? pictureOf(each).name : each.name) + " " + std::to_string(each.firstFrame) +
                        "-" + std::to_string(each.lastFrame));
    }
    return spans;
}

inline auto isNear(float x, float y, float within = 0.01F) {
    return testing::FieldsAre(testing::FloatNear(x, within), testing::FloatNear(y, within));
}

}  // namespace wumble
