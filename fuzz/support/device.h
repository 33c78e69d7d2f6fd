#pragma once

#include <SDL.h>

#include <cstdlib>

namespace wumble::fuzz {

/// A device that draws into memory, for the picture cache: opening the graphics device takes a tenth of a second.
inline SDL_Renderer& softwareDevice(int width, int height) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* device = pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr;
    if (!device) std::abort();
    return *device;
}

}  // namespace wumble::fuzz
