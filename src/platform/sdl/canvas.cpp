/*
 * Draws lists into a texture through the renderer of a hidden window, and reads the pixels back as
 * a single colour, as rows of bytes or as a PNG file. The texture becomes the render target once,
 * when the device is made, and clearing, drawing and reading rely on that. The hints for SDL must
 * be set before then, because the video driver is chosen when video starts.
 */
#include "platform/sdl/canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "platform/sdl/renderer.h"

namespace wumble {

struct Canvas::Device {
    // The window can be 1 by 1, since it only gives the renderer something to stand on; the
    // texture has the size of the canvas.
    Device(const Content& content, int width, int height)
        : window(sdl::require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
                              "cannot draw without a display")),
          renderer(*window, content, false),
          texture(sdl::require(
              SDL_CreateTexture(renderer.device(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
              "cannot make a canvas of that size")) {
        SDL_SetRenderTarget(renderer.device(), texture.get());
    }

    sdl::Surface read(const SDL_Rect& part, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGB24) const {
        sdl::Surface pixels(
            sdl::require(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 0, format), "no memory for the canvas"));
        if (SDL_RenderReadPixels(renderer.device(), &part, format, pixels->pixels, pixels->pitch) != 0) {
            throw sdl::Error("cannot read the canvas");
        }
        return pixels;
    }

    // The order matters: each member is made from those above it, and destruction runs the other
    // way, so the texture goes before its renderer and the renderer before its window.
    sdl::Video video;
    sdl::WindowHandle window;
    sdl::Renderer renderer;
    sdl::Texture texture;
};

Canvas::Canvas(const Content& content, int width, int height) : width(width), height(height) {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool has no event loop that would hear of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device = std::make_unique<Device>(content, width, height);
    clear({255, 255, 255});
}

Canvas::~Canvas() = default;

void Canvas::clear(Colour colour) {
    SDL_SetRenderDrawColor(device->renderer.device(), colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device->renderer.device());
}

// Clearing replaces the pixels, alpha included, where drawing a see-through rectangle might only
// blend with what is there.
void Canvas::clearToTransparent() {
    SDL_SetRenderDrawColor(device->renderer.device(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(device->renderer.device());
}

void Canvas::draw(const DrawList& list, const Rect& view) {
    draw(list, view, {0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void Canvas::draw(const DrawList& list, const Rect& view, const Rect& pixels) {
    device->renderer.draw(list, view, pixels);
}

double Canvas::drawChanges(const DrawList& list, Colour background) {
    device->renderer.draw(list, viewRect, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                          SDL_Color{background.red, background.green, background.blue, SDL_ALPHA_OPAQUE}, true);
    double pixels = 0;
    // Boxes of 10 by 20 and 5 by 4 give 220. Pixels that lie in two boxes count twice.
    for (const Rect& box : device->renderer.lastPainted()) pixels += double{box.width} * box.height;
    return pixels;
}

Colour Canvas::pixel(int x, int y) const {
    // This format keeps red, green and blue in that byte order on every machine, so the channels
    // can be read by index.
    const sdl::Surface pixels = device->read({x, y, 1, 1});
    const auto* channels = static_cast<const std::uint8_t*>(pixels->pixels);
    return {channels[0], channels[1], channels[2]};
}

std::vector<std::uint8_t> Canvas::pixels() const {
    const sdl::Surface read = device->read({0, 0, width, height});
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // A surface may pad its rows: at a width of 5 a row has 15 bytes of colour but may take
        // 16. So the pitch finds the row, and only its colour bytes are copied.
        const auto* row = static_cast<const std::uint8_t*>(read->pixels) + static_cast<std::ptrdiff_t>(y) * read->pitch;
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(width) * 3);
    }
    return rows;
}

void Canvas::savePng(const std::filesystem::path& file) const {
    sdl::Surface pixels = device->read({0, 0, width, height}, SDL_PIXELFORMAT_RGBA32);
    // Four bytes a pixel leave no padding between rows, so the whole surface can be taken as one
    // run of colours.
    const std::span colours(static_cast<SDL_Color*>(pixels->pixels), static_cast<std::size_t>(width) * height);
    if (std::all_of(colours.begin(), colours.end(), [](SDL_Color colour) { return colour.a == SDL_ALPHA_OPAQUE; })) {
        // Read again without alpha, so that a fully opaque picture is saved with no alpha channel.
        pixels = device->read({0, 0, width, height});
    } else {
        // The canvas holds colours multiplied by their alpha, while PNG stores them straight:
        // white at alpha 128 is held as 128 and must be written as 255.
        sdl::unpremultiply(colours);
    }
    if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
        throw sdl::Error("cannot write " + file.string());
    }
}

}  // namespace wumble
