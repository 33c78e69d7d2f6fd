#include "platform/sdl/folders.h"

#include <iostream>

#include "platform/sdl/handles.h"

namespace wumble {

using Text = sdl::Handle<char, SDL_free>;

std::filesystem::path unitsFolder() {
    const Text base(SDL_GetBasePath());
    const std::filesystem::path programs = base ? base.get() : ".";
    const std::filesystem::path installed = (programs / "../share/wumblecat/units").lexically_normal();
    std::error_code unreadable;
    const bool isInstalled =
        !std::filesystem::exists(programs / "units", unreadable) && std::filesystem::exists(installed, unreadable);
    return isInstalled ? installed : programs / "units";
}

std::optional<std::filesystem::path> userDataFolder() {
    if (const Text folder{SDL_GetPrefPath("", "WumbleCat")}) return folder.get();
    std::cerr << "Progress will not be saved: " << SDL_GetError() << '\n';
    return std::nullopt;
}

}  // namespace wumble
