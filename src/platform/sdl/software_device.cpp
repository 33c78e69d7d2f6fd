#include "platform/sdl/software_device.h"

#include <array>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wumble::sdl {
namespace {

bool isSoftware() {
    constexpr unsigned glRenderer = 0x1f01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(glRenderer) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

/// Large textures get pages of their own: in the heap they would leave holes that the next ones do not fit. The
/// heap keeps what a frame frees, because the next frame needs it again.
void tuneHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

SoftwareDevice::SoftwareDevice(SDL_Renderer& device) : device(device) {
    if (!isSoftware()) return;
    glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    tuneHeap();
}

void SoftwareDevice::finishDrawing() const {
    if (!glFinish) return;
    SDL_RenderFlush(&device);
    glFinish();
}

void SoftwareDevice::releaseLastBatch() const {
    if (!glFinish) return;
    // Drawing anything, however transparent, begins the next batch.
    constexpr std::array<SDL_Vertex, 3> speck{{{{0, 0}}, {{2, 0}}, {{0, 2}}}};
    SDL_SetRenderDrawBlendMode(&device, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&device, nullptr, speck.data(), speck.size(), nullptr, 0);
    SDL_RenderFlush(&device);
}

}  // namespace wumble::sdl
