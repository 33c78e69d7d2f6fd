#pragma once

// Owning handles for SDL's resources.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wumble::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using DeviceHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// What failed, with SDL's reason.
struct Error : std::runtime_error {
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <class T>
T* require(T* resource, const char* failure) {
    if (!resource) throw Error(failure);
    return resource;
}

/// Lets SDL read bytes, which must outlive the reader.
inline SDL_RWops* readerOf(const std::vector<std::uint8_t>& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keeps SDL's video running.
class Video {
public:
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace wumble::sdl
