#pragma once

#include <SDL_mixer.h>
#include <webp/decode.h>

#include <future>
#include <memory>

#include "platform/content/content.h"
#include "platform/sdl/handles.h"

namespace wumble::sdl {

/// Decodes pictures' bands and sounds away from the main thread, so that a frame need not stop for them. On the
/// desktop, threads of its own do it. In the browser, whose pages share no memory between threads, workers do: each
/// gets a copy of the file and sends back a copy of what it made, and the result comes between two frames.
class Decoders {
public:
    /// Premultiplied, in the device's own byte order.
    struct Band {
        Handle<void, WebPFree> pixels;
        int height = 0;
    };
    using Sound = Handle<Mix_Chunk, Mix_FreeChunk>;

    /// Whether the main thread may wait for a result. In the browser it never comes while the main thread waits.
    static const bool canWait;

    /// `bandDecoders` share the bands. Sounds are decoded apart from them.
    explicit Decoders(int bandDecoders);
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders();

    /// `urgent` comes before all bands that wait.
    std::future<Band> band(Content::Bytes file, bool urgent);
    /// An Ogg file, in the sound device's own format.
    std::future<Sound> sound(Content::Bytes file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace wumble::sdl
