#pragma once

// The ids that SoundController plays. Their assets are listed in shell_sounds.cpp.
namespace wumble::shell_sound {

constexpr int SOUND_ORBEX = 0;  // goes with the maker's logo

}  // namespace wumble::shell_sound
