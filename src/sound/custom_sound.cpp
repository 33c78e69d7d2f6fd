#include "sound/custom_sound.h"

namespace wumble {

void CustomSound::playSound(double level) {
    if (isLooping && holdsChannel()) return;
    stopSound();
    channel = audio.play(asset, isLooping ? Audio::forever : 1, volumeAt(level));
}

void CustomSound::stopSound() {
    // Activities stop silent sounds several times a tick; that must not reach the device.
    if (!holdsChannel()) return;
    audio.stop(channel);
    channel = 0;
}

void CustomSound::setVolume(double percent) {
    if (holdsChannel()) audio.setVolume(channel, volumeAt(percent / 100));
}

}  // namespace wumble
