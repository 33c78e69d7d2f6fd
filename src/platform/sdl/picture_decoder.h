#pragma once

#include <cstddef>
#include <deque>
#include <future>
#include <map>
#include <vector>

#include "platform/sdl/decoders.h"

namespace wumble {
class Content;
struct Picture;
struct PictureLevel;
}  // namespace wumble

namespace wumble::sdl {

/// Decodes the bands of picture levels with a few decoders of its own, ahead of the frame's drawing. A frame announces
/// the levels that it will draw, in order; the decoder works through them, but keeps no more than `aheadBytes` of
/// decoded pixels waiting, unless a single level is larger. A level whose decoding has begun is always finished: it
/// is taken, or else it waits, counted, until the cache asks for what is finished.
class PictureDecoder {
public:
    using Band = Decoders::Band;
    using Bands = std::vector<std::future<Band>>;
    struct Decoded {
        const Picture* picture = nullptr;
        const PictureLevel* level = nullptr;
        Bands bands;
    };

    PictureDecoder(const Content& content, int decoders, std::size_t aheadBytes);

    /// Queues a level of the picture behind those announced before. Returns false if it is queued or begun already.
    bool announce(const Picture& picture, const PictureLevel& level);
    /// Begins what was announced, as far as the limit allows.
    void decodeAhead();
    /// The level's bands from the top, to wait for in turn. Those not yet begun come before all others.
    Bands take(const Picture& picture, const PictureLevel& level);
    /// Whether the level's bands have all come. Only then may it be taken where the decoders cannot be waited for.
    bool isFinished(const PictureLevel& level) const;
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

    const Content& content;
    const std::size_t aheadBytes;
    std::deque<Announced> announced;
    std::map<const PictureLevel*, Begun> begun;
    std::size_t begunBytes = 0;
    Decoders decoders;
};

}  // namespace wumble::sdl
