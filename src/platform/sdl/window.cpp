#include "platform/sdl/window.h"

#include <algorithm>
#include <span>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

namespace wumble::sdl {
namespace {

constexpr float largestFirstScale = 1.6F;
constexpr float largestShareOfDesktop = 0.9F;
constexpr int usualRefreshRate = 60;
constexpr int iconPixels = 128;

Video startVideo() {
#ifdef __GLIBC__
    // All threads share one heap, so that what one frees another can use: a thread that decodes now and then would
    // otherwise keep a heap of its own as large as all it ever held. Only threads started after this obey it.
    mallopt(M_ARENA_MAX, 1);
#endif
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL falls back to a driver that shows nothing. The user's SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Until the game asks to keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return {};
}

SDL_Window* openWindow(const char* title, bool fullscreen) {
    float scale = largestFirstScale;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min({scale, static_cast<float>(desktop.w) / viewWidth * largestShareOfDesktop,
                          static_cast<float>(desktop.h) / viewHeight * largestShareOfDesktop});
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Nothing needs it, and it would be as large as the picture.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return require(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(viewWidth * scale), static_cast<int>(viewHeight * scale), flags),
                   "cannot open a window");
}

void clear(SDL_Renderer* device, SDL_Color colour) {
    SDL_SetRenderDrawColor(device, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(device);
}

}  // namespace

Window::Window(const char* title, bool fullscreen, const Content& content)
    : video(startVideo()),
      window(openWindow(title, fullscreen)),
      covering(*window),
      renderer(*window, content, true),
      handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
#ifndef __EMSCRIPTEN__
    // The page gives its canvas its size, and has done so already: there this would only set the canvas anew to the
    // size that it has, which a browser takes for a new drawing buffer.
    SDL_SetWindowMinimumSize(handle(), static_cast<int>(viewWidth / 2), static_cast<int>(viewHeight / 2));
#endif
    SDL_StopTextInput();
}

Point Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::isHidden() const {
    return (SDL_GetWindowFlags(handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0 || covering.isWhole();
}

std::chrono::microseconds Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
    return std::chrono::microseconds(std::chrono::seconds(1)) / rate;
}

void Window::notice(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer.forgetTextures();
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_WINDOWEVENT || covering.notice(event)) {
        shown.invalidate();
        presentsKept = 0;  // A resized window may have buffers of a new kind.
    }
}

bool Window::show(const DrawList& list) {
    if (!shown.differs(list)) return false;
    const bool onLastPicture = keepsPicture && !shown.isStale();
    shown.show(list);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.device(), &width, &height);
    const Rect pixels{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (!renderer.draw(list, viewRect, pixels, SDL_Color{255, 255, 255, SDL_ALPHA_OPAQUE}, onLastPicture)) {
        shown.invalidate();  // Drawn again next frame, once its pictures have come.
        return false;
    }
    present();
    return true;
}

void Window::present() {
    const Region& painted = renderer.lastPainted();
    if (painted.empty()) return;  // What changed lies out of sight.
#ifdef __EMSCRIPTEN__
    // The browser shows the canvas only once the frame's callback has returned, so no reading of it here could tell
    // what it keeps; a view made to keep its picture keeps it in every engine. Each frame that a page shows costs the
    // browser's compositor the same whatever was drawn, but drawing only what changed spares the device the rest,
    // in software or on a graphics chip.
    SDL_RenderPresent(renderer.device());
    keepsPicture = web::viewKeepsPicture();
#else
    // Only a software device gains by drawing just what changed; with a graphics chip, a whole frame costs little.
    if (!renderer.drawsInSoftware()) {
        SDL_RenderPresent(renderer.device());
        keepsPicture = false;
        presentsKept = 0;
        return;
    }
    // Reading rows back waits for all drawing to end, twice a frame; once the device has kept a few pictures in a row
    // it is trusted until the window changes.
    constexpr int presentsToTrust = 8;
    if (presentsKept >= presentsToTrust) {
        SDL_RenderPresent(renderer.device());
        return;
    }
    // A row through each box that this frame drew, which an older picture would not show.
    std::vector<SDL_Rect> rows;
    std::size_t length = 0;
    for (const Rect& box : painted) {
        rows.push_back(
            {static_cast<int>(box.x), static_cast<int>(box.y + box.height / 2), static_cast<int>(box.width), 1});
        length += static_cast<std::size_t>(rows.back().w);
    }
    drawn.resize(length);
    kept.resize(length);
    const auto read = [&](std::vector<Uint32>& pixels) {
        Uint32* into = pixels.data();
        for (const SDL_Rect& row : rows) {
            if (SDL_RenderReadPixels(renderer.device(), &row, SDL_PIXELFORMAT_ARGB8888, into, row.w * 4) != 0) {
                return false;
            }
            into += row.w;
        }
        return true;
    };
    const bool readable = read(drawn);
    SDL_RenderPresent(renderer.device());
    keepsPicture = readable && read(kept) && drawn == kept;
    presentsKept = keepsPicture ? presentsKept + 1 : 0;
#endif
}

void Window::setIcon(const DrawList& list, const Rect& view) {
    SDL_Renderer* device = renderer.device();
    const Texture target(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, iconPixels, iconPixels));
    const Surface icon(SDL_CreateRGBSurfaceWithFormat(0, iconPixels, iconPixels, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target || !icon) return;

    SDL_SetRenderTarget(device, target.get());
    clear(device, {});
    renderer.draw(list, view, {0, 0, iconPixels, iconPixels});
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, icon->pixels, icon->pitch);
    SDL_SetRenderTarget(device, nullptr);

    unpremultiply({static_cast<SDL_Color*>(icon->pixels), std::size_t{iconPixels} * iconPixels});
    SDL_SetWindowIcon(handle(), icon.get());
}

void Window::setHandCursor(bool hand) {
    SDL_Cursor* wanted = hand && handCursor ? handCursor.get() : SDL_GetDefaultCursor();
    if (SDL_GetCursor() != wanted) SDL_SetCursor(wanted);
}

}  // namespace wumble::sdl
