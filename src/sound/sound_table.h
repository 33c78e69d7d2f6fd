#pragma once

#include <span>
#include <string_view>

namespace wumble {

enum class Plays { once, loop };

/// What one id stands for. Two ids may name the same asset; they then play independently.
struct SoundEntry {
    int id;
    std::string_view asset;  ///< content/sounds/<asset>.ogg
    double factor;           ///< multiplies the controller's level
    Plays plays;
};

/// The sounds of one content unit. Musics and effects are numbered apart, both from 0, with gaps.
struct SoundTable {
    int musicSlots;
    int effectSlots;
    std::span<const SoundEntry> musics;
    std::span<const SoundEntry> effects;
};

}  // namespace wumble
