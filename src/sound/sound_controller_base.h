#pragma once

#include <optional>
#include <vector>

#include "sound/custom_sound.h"
#include "sound/sound_table.h"

namespace wumble {

/// Plays the effects and musics of one content unit by id. The three units differ only in their table.
///
/// An id that the table does not have plays and stops nothing. Sound is switched off by a volume of 0: it
/// then plays on unheard.
class SoundControllerBase {
public:
    SoundControllerBase(Audio& audio, const SoundTable& table);
    SoundControllerBase(const SoundControllerBase&) = delete;
    SoundControllerBase& operator=(const SoundControllerBase&) = delete;

    /// Makes `id` the current effect and starts it. A loop that already plays goes on undisturbed.
    void playSound(int id);
    void stopSound(int id);
    void stopCurrentSound();
    void stopAllSoundEffects();

    /// Makes `id` the only music. Asking again for the one that plays does not restart it.
    void playMusic(int id);
    /// Stops the current music, whichever id is named.
    void stopMusic(int id = none);
    void stopCurrentMusic();
    void stopAllMusics();

    /// Both volumes are percentages, start at 60 and reach what is playing at once.
    void setMusicVolume(int percent);
    void setSoundVolume(int percent);

private:
    using Slots = std::vector<std::optional<CustomSound>>;
    static constexpr int none = -1;

    static Slots createSlots(Audio& audio, int count, std::span<const SoundEntry> entries);
    static CustomSound* find(Slots& slots, int id);
    static void stopAll(Slots& slots);

    int currentSoundIndex = none;
    int currentMusicIndex = none;
    Slots musics;
    Slots sounds;
    double soundLevel = 0.6;
    double musicLevel = 0.6;
};

}  // namespace wumble
