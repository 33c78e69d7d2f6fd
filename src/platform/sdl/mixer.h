#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/content/content.h"
#include "platform/sdl/handles.h"
#include "platform/services/audio.h"

namespace wumble::sdl {

/// The sound device; without one, nothing plays. An effect is decoded when it is first played, and kept a while. A
/// music is decoded while it plays, so that starting it takes no time.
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

private:
    struct Stream {
        Channel channel;
        Content::Bytes file;
        Handle<Mix_Music, Mix_FreeMusic> music;
    };

    Channel playStreamed(std::string_view asset, float volume);
    Channel playDecoded(std::string_view asset, int times, float volume);
    Mix_Chunk* decoded(std::string_view asset);
    void forgetSilentEffects();
    bool isStream(Channel channel) const { return stream && stream->channel == channel; }
    std::optional<int> voiceOf(Channel channel) const;

    const Content& content;
    bool isOpen = false;
    Channel lastChannel = 0;
    std::array<Channel, 32> voices{};  ///< What each of the device's voices played last.
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::optional<Stream> stream;
};

}  // namespace wumble::sdl
