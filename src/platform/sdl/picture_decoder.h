#pragma once

#include <webp/decode.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/handles.h"

namespace wumble {
class Content;
struct Picture;
struct PictureLevel;
}  // namespace wumble

namespace wumble::sdl {

/// Decodes the bands of picture levels on a few threads of its own, ahead of the frame's drawing. A frame announces
/// the levels that it will draw, in order; the decoder works through them, but keeps no more than `aheadBytes` of
/// decoded pixels waiting, unless a single level is larger. A level whose decoding has begun is always finished: it
/// is taken, or else it waits, counted, until the cache asks for what is finished.
class PictureDecoder {
public:
    /// Premultiplied, in the device's own byte order.
    struct Band {
        Handle<void, WebPFree> pixels;
        int height = 0;
    };
    using Bands = std::vector<std::future<Band>>;
    struct Decoded {
        const Picture* picture = nullptr;
        const PictureLevel* level = nullptr;
        Bands bands;
    };

    PictureDecoder(const Content& content, int threads, std::size_t aheadBytes);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Queues a level of the picture behind those announced before. Returns false if it is queued or begun already.
    bool announce(const Picture& picture, const PictureLevel& level);
    /// Begins what was announced, as far as the limit allows.
    void decodeAhead();
    /// The level's bands from the top, to wait for in turn. Those not yet begun come before all others.
    Bands take(const Picture& picture, const PictureLevel& level);
    /// Takes the begun levels that are fully decoded, whether or not a frame drew them.
    std::vector<Decoded> takeFinished();
    /// Drops what was announced and not begun: the next frame announces what it needs.
    void forgetAnnounced();

    /// Decoded bands and those being decoded that nobody has taken yet.
    std::size_t waitingBytes() const { return begunBytes; }

private:
    struct Begun {
        Decoded decoded;
        std::size_t bytes = 0;
    };
    using Announced = std::pair<const Picture*, const PictureLevel*>;

    void begin(const Announced& announcement, bool first);
    void work();

    const Content& content;
    const std::size_t aheadBytes;
    std::deque<Announced> announced;
    std::map<const PictureLevel*, Begun> begun;
    std::size_t begunBytes = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<Band()>> tasks;  ///< Guarded by the mutex, as is `stopping`.
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace wumble::sdl
