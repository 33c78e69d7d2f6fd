#pragma once

// What the content says about clips, apart from any playing instance. Definitions never change once they are
// handed out, and they outlive every instance.

#include <array>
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

/// Blue, green, red and alpha, premultiplied.
using Bgra = std::array<std::uint8_t, 4>;

/// A row of square cells of a large picture, in the pixels of its level. Either it has pixels in the level's
/// texture, or it is a mere shade between the colours of its corners.
struct Patch {
    static constexpr int cell = 32;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int textureX = -1;
    int textureY = -1;
    std::array<Bgra, 4> corners{};  ///< Top left, top right, bottom left, bottom right.

    bool isShade() const { return textureX < 0; }

    std::array<float, 4> shadeAt(Point p) const {
        const float across = (p.x - left) / (right - left);
        const float down = (p.y - top) / (bottom - top);
        std::array<float, 4> shade{};
        for (std::size_t i = 0; i < shade.size(); ++i) {
            const float upper = corners[0][i] + (corners[1][i] - corners[0][i]) * across;
            const float lower = corners[2][i] + (corners[3][i] - corners[2][i]) * across;
            shade[i] = upper + (lower - upper) * down;
        }
        return shade;
    }
};

/// One baked size of a picture. Its pixels are premultiplied and cover the picture's box exactly.
struct PictureLevel {
    int width = 0;
    int height = 0;
    /// What is not transparent of a large level. A small one has none: its texture is the whole picture.
    std::vector<Patch> patches;
    int textureWidth = 0;
    int textureHeight = 0;
    /// The files of the texture's horizontal bands, from the top, which are decoded side by side.
    std::vector<std::string> bands;
};

struct Picture {
    std::string name;
    Rect box;
    HitMask hitMask;
    std::vector<PictureLevel> levels;  ///< Largest first.
    Rect opaqueBox;                    ///< Nothing shows through this part. Small pictures leave it empty.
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
