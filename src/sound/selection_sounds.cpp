/*
 * Lists the selection unit's music and effects, from which SoundControllerBase builds its slots.
 */
#include "sound/selection_sounds.h"

namespace wumble {
namespace {

using enum Plays;

// The factor multiplies the controller's level: at the starting level of 0.6 this music plays at
// 0.24.
constexpr SoundEntry musics[] = {
    {selection_sound::MUSIC_SELECTION, "SelectionBG_Selection", 0.4, loop},
};

constexpr SoundEntry effects[] = {
    {selection_sound::SOUND_CITY_AMB, "CityAmb_Selection", 1, loop},
    {selection_sound::SOUND_CLICK, "ClickSound_Selection", 1, once},
    {selection_sound::SOUND_COINS_ADDED, "CoinsAdded_Selection", 1, once},
    {selection_sound::SOUND_DOCTOR, "DoctorSound_Selection", 1, once},
    {selection_sound::SOUND_MOM_HI, "MomHiSound_Selection", 1, once},
    {selection_sound::SOUND_LAUGH, "LaughSound_Selection", 1, once},
    {selection_sound::SOUND_FRY, "FrySound_Selection", 1, once},
    {selection_sound::SOUND_CAT_GREEDY_LAUGH, "CatGreedyLaugh_Selection", 1, once},
    {selection_sound::SOUND_CAMERA, "CameraSound_Selection", 1, once},
    {selection_sound::SOUND_LAUGH1, "LaughSound_Selection", 1, once},
};

}  // namespace

// Each id must be below its slot count, or building the controller throws. The highest effect id
// is 11; slots 0, 2 and 12 stay empty, and playing them does nothing.
constinit const SoundTable selectionSoundTable{
    .musicSlots = 1, .effectSlots = 13, .musics = musics, .effects = effects};

}  // namespace wumble
