#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/display/draw_list.h"

namespace wumble {

class Content;

/// A picture in memory, drawn by the game's own renderer without a display. It starts white.
/// Throws `std::runtime_error` where it cannot be made or saved.
class Canvas {
public:
    Canvas(const Content& content, int width, int height);
    ~Canvas();

    void clear(Colour colour);
    /// Makes the whole canvas see-through, for a picture that stands on whatever it is put on.
    void clearToTransparent();
    /// Stretches the part `view` of the list over the whole canvas, on top of what is there.
    void draw(const DrawList& list, const Rect& view = viewRect);
    /// The same over a part of the canvas.
    void draw(const DrawList& list, const Rect& view, const Rect& pixels);
    /// Stretches the whole view over the whole canvas, filled with `background` first, as a window does: after the
    /// first time, only where the list differs from the last one drawn so, over what the canvas shows. Gives the
    /// pixels of the boxes that it drew within.
    double drawChanges(const DrawList& list, Colour background);

    Colour pixel(int x, int y) const;
    /// Every pixel's red, green and blue, row by row.
    std::vector<std::uint8_t> pixels() const;
    /// With an alpha channel where some pixel is not opaque.
    void savePng(const std::filesystem::path& file) const;

private:
    struct Device;
    int width;
    int height;
    std::unique_ptr<Device> device;
};

}  // namespace wumble
