#pragma once

#include <span>
#include <string_view>

namespace wumble {

/// What a short text key does: play or stop one effect of the game's sound table.
struct SoundKey {
    std::string_view key;
    int sound = 0;
    bool stops = false;
};

constexpr SoundKey plays(std::string_view key, int sound) {
    return {key, sound, false};
}

constexpr SoundKey stops(std::string_view key, int sound) {
    return {key, sound, true};
}

/// Looks among an activity's own keys, then among those that all activities have. Null for an unknown key.
const SoundKey* findSoundKey(std::span<const SoundKey> own, std::string_view key);

}  // namespace wumble
