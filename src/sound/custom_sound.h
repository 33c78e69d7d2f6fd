#pragma once

#include <string_view>

#include "platform/services/audio.h"

namespace wumble {

/// One sound asset with a volume factor of its own. It plays once or loops, on at most one channel.
///
/// The sound is not told when its channel ends. A loop that `Audio::stopAll` silenced therefore still counts
/// as playing, and starts again only after `stopSound`.
class CustomSound {
public:
    /// The text of `asset` must outlive the sound. Nothing is loaded or decoded here.
    CustomSound(Audio& audio, std::string_view asset) : audio(audio), asset(asset) {}

    void setCustomVolume(double factor = 1) { customVolumeMax = factor; }
    void setLoop(bool loop) { isLooping = loop; }

    /// Starts at `level` (1 is full) times the factor. A sound that plays once starts over; a loop goes on.
    void playSound(double level);
    void stopSound();

    /// Changes the volume of the running play. The next start takes its own level.
    void setVolume(double percent);

    bool holdsChannel() const { return channel != 0; }

private:
    float volumeAt(double level) const { return static_cast<float>(level * customVolumeMax); }

    Audio& audio;
    std::string_view asset;
    Audio::Channel channel = 0;
    bool isLooping = false;
    double customVolumeMax = 1;
};

}  // namespace wumble
