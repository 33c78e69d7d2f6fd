#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/services/platform.h"

namespace wumble {

/// A film strip of a run, to be looked at: moments of the view, laid out in order on pages of twelve.
class Film {
public:
    /// Records only while the environment variable WUMBLE_FILM names a folder; the pages go there.
    Film(Platform& platform, std::string name);

    /// Keeps the view as it is now, with a cross where the player is about to act.
    void shoot(std::optional<Point> action = {});
    /// Writes NAME-1.png, NAME-2.png and so on.
    void save() const;

private:
    Platform& platform;
    std::string name;
    std::filesystem::path folder;
    std::vector<DrawList> moments;
};

}  // namespace wumble
