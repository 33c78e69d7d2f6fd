#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wumble::look {

enum class Mode : std::uint8_t { labels, strip, view, rig, motions, sheet };

/// One thing to look at.
struct Subject {
    Mode mode = Mode::labels;
    std::string name;  ///< A class, a picture, a clip in YAML, a rig or a sheet.
    std::string part;  ///< What follows the colon: a label, a frame, a group of words or a motion.
};

struct Request {
    std::string file;
    std::vector<Subject> subjects;
    std::optional<float> scale;
    int ticks = 0;
    bool alone = false;           ///< One picture on a clear ground, cut to what it shows.
    std::optional<int> iconSide;  ///< One picture in the middle of a clear square of this many pixels.
};

extern const char* const usage;

/// Empty when the arguments make no sense.
std::optional<Request> parseRequest(const std::vector<std::string>& arguments);

}  // namespace wumble::look
