#include "platform/sdl/folders.h"

#include <iostream>

#include "platform/sdl/handles.h"

namespace wumble {

using Text = sdl::Handle<char, SDL_free>;

std::filesystem::path unitsFolder() {
    const Text base(SDL_GetBasePath());
    return std::filesystem::path(base ? base.get() : ".") / "units";
}

std::optional<std::filesystem::path> userDataFolder() {
    if (const Text folder{SDL_GetPrefPath("", "WumbleCat")}) return folder.get();
    std::cerr << "Progress will not be saved: " << SDL_GetError() << '\n';
    return std::nullopt;
}

}  // namespace wumble
