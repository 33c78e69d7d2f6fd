#pragma once

#include "sound/game_sound_ids.h"
#include "sound/sound_controller_base.h"

namespace wumble {

extern const SoundTable gameSoundTable;

/// The sound controller of the game unit.
class SoundController_WumbleCat : public SoundControllerBase {
public:
    explicit SoundController_WumbleCat(Audio& audio) : SoundControllerBase(audio, gameSoundTable) {}
};

}  // namespace wumble
