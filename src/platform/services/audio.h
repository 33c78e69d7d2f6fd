#pragma once

#include <string_view>

namespace wumble {

/// The sound device: plays the sound assets of the loaded units on channels.
class Audio {
public:
    /// One play of one sound. A number is never reused, so an old one is harmless; 0 is "no channel".
    using Channel = int;

    /// The `times` of a sound that repeats until it is stopped.
    static constexpr int forever = -1;

    virtual ~Audio() = default;

    /// Plays an asset `times` times from its start. Volume 1 is the file as it is, and also the most that a
    /// device gives: anything higher plays as 1. Returns 0 when the sound cannot play.
    virtual Channel play(std::string_view asset, int times, float volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, float volume) = 0;
    virtual bool isPlaying(Channel channel) const = 0;

    /// Silences every channel, whoever started it.
    virtual void stopAll() = 0;
};

}  // namespace wumble
