#pragma once

#include "platform/sdl/handles.h"

namespace wumble::sdl {

/// Keeps Mesa's software device, whose textures lie in the program's own memory, from hoarding them. With a
/// graphics chip it does nothing.
///
/// That device gathers drawing into batches, and a batch holds on to its textures until it is used again. A second
/// batch is taken only while the first is busy, so it may keep a whole stage's pictures long after the stage.
class SoftwareDevice {
public:
    explicit SoftwareDevice(SDL_Renderer& device);

    /// Whether the device is Mesa's software one.
    bool isActive() const { return glFinish != nullptr; }
    /// Call before the target changes: the first batch is then free again, and no second one is taken.
    void finishDrawing() const;
    /// Call after textures were destroyed, to have their memory back at once.
    void releaseLastBatch() const;
    /// Destroys a texture that was a target. SDL's framebuffer of that size would else keep it for good.
    void destroyTarget(Texture texture) const;

private:
    SDL_Renderer& device;
    void (*glFinish)() = nullptr;  ///< Null for any other device.
    void (*glFramebufferTexture2D)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
};

}  // namespace wumble::sdl
