#pragma once

// The ids that SoundController_Selection plays. Their assets are listed in selection_sounds.cpp.
namespace wumble::selection_sound {

constexpr int MUSIC_SELECTION = 0;

constexpr int SOUND_CITY_AMB = 1;
constexpr int SOUND_CLICK = 3;
constexpr int SOUND_COINS_ADDED = 4;
constexpr int SOUND_DOCTOR = 5;
constexpr int SOUND_MOM_HI = 6;
constexpr int SOUND_LAUGH = 7;
constexpr int SOUND_FRY = 8;
constexpr int SOUND_CAT_GREEDY_LAUGH = 9;
constexpr int SOUND_CAMERA = 10;
constexpr int SOUND_LAUGH1 = 11;

}  // namespace wumble::selection_sound
