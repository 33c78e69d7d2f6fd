/*
 * Keeps one optional CustomSound per id and looks it up for each call, so that an id without a
 * sound is passed over. The levels are stored here as well as sent to the sounds, because each
 * start takes the stored level anew. Effects may overlap, while musics replace one another through
 * currentMusicIndex.
 */
#include "sound/sound_controller_base.h"

#include <algorithm>

namespace wumble {

SoundControllerBase::SoundControllerBase(Audio& audio, const SoundTable& table)
    : musics(createSlots(audio, table.musicSlots, table.musics)),
      sounds(createSlots(audio, table.effectSlots, table.effects)) {}

void SoundControllerBase::playSound(int id) {
    currentSoundIndex = id;
    if (auto* sound = find(sounds, id)) sound->playSound(soundLevel);
}

void SoundControllerBase::stopSound(int id) {
    if (auto* sound = find(sounds, id)) sound->stopSound();
}

void SoundControllerBase::stopCurrentSound() {
    stopSound(currentSoundIndex);
}

void SoundControllerBase::stopAllSoundEffects() {
    stopAll(sounds);
}

void SoundControllerBase::playMusic(int id) {
    // Must come before the index changes, as stopCurrentMusic looks up the old one. At the first
    // call that is none, -1, for which find returns null.
    if (id != currentMusicIndex) stopCurrentMusic();
    currentMusicIndex = id;
    // Every music loops, so one that is already playing is left alone.
    if (auto* music = find(musics, id)) music->playSound(musicLevel);
}

void SoundControllerBase::stopMusic(int /*id*/) {
    stopCurrentMusic();
}

void SoundControllerBase::stopCurrentMusic() {
    if (auto* music = find(musics, currentMusicIndex)) music->stopSound();
}

void SoundControllerBase::stopAllMusics() {
    stopAll(musics);
}

void SoundControllerBase::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicLevel = percent / 100.0;
    // CustomSound takes a percentage here and divides by 100 itself: 50 with a factor of 0.4 gives
    // 0.2.
    if (auto* music = find(musics, currentMusicIndex)) music->setVolume(percent);
}

void SoundControllerBase::setSoundVolume(int percent) {
    // Effects have no upper limit as music has: 150 gives a level of 1.5.
    percent = std::max(percent, 0);
    soundLevel = percent / 100.0;
    for (auto& sound : sounds) {
        if (sound) sound->setVolume(percent);
    }
}

SoundControllerBase::Slots SoundControllerBase::createSlots(Audio& audio, int count,
                                                            std::span<const SoundEntry> entries) {
    Slots slots(static_cast<std::size_t>(count));
    for (const SoundEntry& entry : entries) {
        // An id outside the slots throws std::out_of_range, and a second entry with the same id
        // would replace the first.
        CustomSound& sound = slots.at(static_cast<std::size_t>(entry.id)).emplace(audio, entry.asset);
        sound.setCustomVolume(entry.factor);
        sound.setLoop(entry.plays == Plays::loop);
    }
    return slots;
}

// Null for a negative id, one past the end or an empty slot. The pointer stays good because the
// slots are not resized after construction.
CustomSound* SoundControllerBase::find(Slots& slots, int id) {
    if (id < 0 || id >= std::ssize(slots)) return nullptr;
    auto& slot = slots[static_cast<std::size_t>(id)];
    return slot ? &*slot : nullptr;
}

void SoundControllerBase::stopAll(Slots& slots) {
    for (auto& slot : slots) {
        if (slot) slot->stopSound();
    }
}

}  // namespace wumble
