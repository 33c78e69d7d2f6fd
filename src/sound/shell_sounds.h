#pragma once

#include "sound/shell_sound_ids.h"
#include "sound/sound_controller_base.h"

namespace wumble {

extern const SoundTable shellSoundTable;

/// The sound controller of the shell.
class SoundController : public SoundControllerBase {
public:
    explicit SoundController(Audio& audio) : SoundControllerBase(audio, shellSoundTable) {}
};

}  // namespace wumble
