#include "platform/sdl/covering.h"

#include <SDL_syswm.h>

namespace wumble::sdl {

#ifdef SDL_VIDEO_DRIVER_X11

Covering::Covering(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return;
    // SDL asks for the events that it handles; this one comes in addition, as a system event.
    Display* display = system.info.x11.display;
    const ::Window handle = system.info.x11.window;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, handle, &attributes) == 0) return;
    XSelectInput(display, handle, attributes.your_event_mask | VisibilityChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool Covering::notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x11 = event.syswm.msg->msg.x11.event;
    if (x11.type != VisibilityNotify) return false;
    const bool was = whole;
    whole = x11.xvisibility.state == VisibilityFullyObscured;
    return whole != was;
}

#else

Covering::Covering(SDL_Window& /*window*/) {}

bool Covering::notice(const SDL_Event& /*event*/) {
    return false;
}

#endif

}  // namespace wumble::sdl
