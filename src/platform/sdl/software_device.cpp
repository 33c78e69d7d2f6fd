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
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

SoftwareDevice::SoftwareDevice(SDL_Renderer& device) : device(device) {
    if (!isSoftware()) return;
    glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    glFramebufferTexture2D =
        reinterpret_cast<decltype(glFramebufferTexture2D)>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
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

void SoftwareDevice::destroyTarget(Texture texture) const {
    constexpr unsigned glFramebuffer = 0x8d40;
    constexpr unsigned glColourAttachment = 0x8ce0;
    constexpr unsigned glTexture2D = 0x0de1;
    if (!glFramebufferTexture2D) return;
    finishDrawing();
    SDL_Texture* target = SDL_GetRenderTarget(&device);
    if (SDL_SetRenderTarget(&device, texture.get()) != 0) return;
    SDL_RenderFlush(&device);
    glFramebufferTexture2D(glFramebuffer, glColourAttachment, glTexture2D, 0, 0);
    SDL_SetRenderTarget(&device, target);
}

}  // namespace wumble::sdl
