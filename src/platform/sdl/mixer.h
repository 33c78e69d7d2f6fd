#pragma once

#include <SDL_mixer.h>

#include <array>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/sdl/decoders.h"
#include "platform/sdl/handles.h"
#include "platform/services/audio.h"

namespace wumble::sdl {

/// The sound device; without one, nothing plays. An effect is decoded apart from the game when it is first played,
/// and kept a while; it starts a frame or two late, rather than holding up the picture. A music is decoded while it
/// plays, so that starting it takes no time.
class Mixer : public Audio {
public:
    explicit Mixer(const Content& content);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    Channel play(std::string_view asset, int times, float volume) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, float volume) override;
    bool isPlaying(Channel channel) const override;
    void stopAll() override;

    /// Starts the effects whose decoding has finished. Call once a frame: a finished decoding also sends an event, to
    /// wake a loop that waits for one.
    void startDecoded();

private:
    using Chunk = Decoders::Sound;
    /// Asked to play before it was decoded.
    struct Waiting {
        Channel channel;
        std::string asset;
        int times;
        float volume;
    };
    struct Decoding {
        std::string asset;
        std::future<Chunk> sound;
    };

    struct Stream {
        Channel channel;
        Content::Bytes file;
        Handle<Mix_Music, Mix_FreeMusic> music;
    };

    Channel playStreamed(std::string_view asset, float volume);
    Channel playDecoded(Mix_Chunk& sound, Channel channel, int times, float volume);
    void decode(std::string_view asset);
    void decodeNext();
    void forgetSilentEffects();
    bool isStream(Channel channel) const { return stream && stream->channel == channel; }
    std::optional<int> voiceOf(Channel channel) const;

    const Content& content;
    bool isOpen = false;
    Channel lastChannel = 0;
    std::array<Channel, 32> voices{};  ///< What each of the device's voices played last.
    std::map<std::string, Chunk, std::less<>> effects;
    /// One at a time: the library's decoders share state, and each is quick.
    std::optional<Decoding> decoding;
    std::deque<std::string> toDecode;
    std::vector<Waiting> waiting;
    std::optional<Stream> stream;
    Decoders decoders{0};
};

}  // namespace wumble::sdl
