#pragma once

// What the content says about clips, apart from any playing instance. Definitions never change once they are
// handed out, and they outlive every instance.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/display/geometry.h"

namespace wumble {

/// Where a picture is solid enough to catch a tap: a coarse grid over its box, row by row.
struct HitMask {
    int columns = 0;
    int rows = 0;
    std::vector<bool> solid;
};

/// One baked size of a picture. Its pixels are premultiplied and cover the picture's box exactly.
struct PictureLevel {
    int width = 0;
    int height = 0;
    /// The files of its horizontal bands, from the top. In one piece, a backdrop would need twice its size to decode.
    std::vector<std::string> bands;
};

struct Picture {
    std::string name;
    Rect box;
    HitMask hitMask;
    std::vector<PictureLevel> levels;  ///< Largest first.
};

enum class Align : std::uint8_t { left, centre, right };

struct TextField {
    std::string text;
    Rect box;
    float size = 20;
    Colour colour;
    std::optional<Colour> outline;
    Align align = Align::centre;
};

/// A box of one colour or, without a colour, an invisible one that only catches taps.
struct Area {
    Rect box;
    std::optional<Colour> colour;
};

struct Taps {
    bool self = true;
    bool children = true;

    bool operator==(const Taps&) const = default;
};

/// How a child stands on one frame.
struct Stance {
    Matrix matrix;
    float alpha = 1;
};

struct ClipDefinition;

/// One child of a timeline: a single instance for as long as the playhead stays within its frames.
struct Placement {
    std::string name;
    std::variant<const ClipDefinition*, const Picture*, TextField, Area> content;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<Stance> stances{Stance{}};  ///< From `firstFrame` on; the last one holds for the frames after it.
    bool hidden = false;
    Taps taps;
    std::string mask;  ///< The name of the sibling through which it is seen, if any.

    bool standsOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct FrameLabel {
    int frame = 1;
    std::string name;
};

struct FrameLoop {
    int frame = 1;
    int playFrom = 1;
};

struct ClipDefinition {
    std::string name;                ///< The class; a clip written in place has a made-up one.
    std::vector<std::string> likes;  ///< The classes that it derives from; their frame scripts run for it too.
    int frameCount = 1;
    std::vector<FrameLabel> labels;     ///< In frame order.
    std::vector<Placement> placements;  ///< Back to front.
    std::vector<int> stops;
    std::vector<FrameLoop> loops;
    std::optional<Taps> taps;  ///< Applied on every entry into frame 1.
};

/// The clip classes that are known so far.
class Library {
public:
    virtual ~Library() = default;

    /// Null for an unknown class. Everything that the clip can show is resolved along with it.
    virtual const ClipDefinition* find(std::string_view className) = 0;
    /// 0 for an unknown class. Cheap: it needs no definition to be read.
    virtual int frameCount(std::string_view className) const = 0;
};

}  // namespace wumble
