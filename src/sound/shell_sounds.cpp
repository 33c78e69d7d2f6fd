/*
 * Gives the shell its sound table: one effect, played once, and no music.
 */
#include "sound/shell_sounds.h"

namespace wumble {
namespace {

using enum Plays;

constexpr SoundEntry effects[] = {
    {shell_sound::SOUND_ORBEX, "OrbexLogoSound", 1, once},
};

}  // namespace

// Only slot 0 is filled; the other ids up to 139 are silent.
constinit const SoundTable shellSoundTable{.musicSlots = 0, .effectSlots = 140, .musics = {}, .effects = effects};

}  // namespace wumble
