#pragma once

#include <chrono>
#include <vector>

#include "platform/display/shown_picture.h"
#include "platform/sdl/covering.h"
#include "platform/sdl/renderer.h"

namespace wumble::sdl {

/// The game's window, over which the view is stretched exactly. Throws `Error` where there is no display.
class Window {
public:
    Window(const char* title, bool fullscreen, const Content& content);

    SDL_Window* handle() const { return window.get(); }
    /// In the units of the mouse's coordinates, which are not pixels on a dense display.
    Point size() const;
    /// Minimised, hidden, or covered whole by other windows.
    bool isHidden() const;
    std::chrono::microseconds refreshInterval() const;

    /// Takes note of what makes the shown picture stale.
    void notice(const SDL_Event& event);
    /// Draws the list, unless the window shows its picture already. Returns whether it drew.
    bool show(const DrawList& list);
    /// The icon is the part `view` of the list.
    void setIcon(const DrawList& list, const Rect& view);
    void setHandCursor(bool hand);

private:
    /// Presents what was drawn, and finds out whether the device still holds it afterwards, as Mesa's software one
    /// does on X11 and a page's view made to keep it does: a device that flips between pictures would show an older
    /// one where nothing was drawn.
    void present();

    Video video;
    WindowHandle window;
    Covering covering;
    Renderer renderer;
    Handle<SDL_Cursor, SDL_FreeCursor> handCursor;
    ShownPicture shown;
    bool keepsPicture = false;  ///< The device held the last picture that it presented.
    int presentsKept = 0;       ///< In a row, since the window last changed.
    std::vector<Uint32> drawn;  ///< Rows of it before it was presented, and after.
    std::vector<Uint32> kept;
};

}  // namespace wumble::sdl
