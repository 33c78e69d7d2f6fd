#pragma once

#include "sound/selection_sound_ids.h"
#include "sound/sound_controller_base.h"

namespace wumble {

extern const SoundTable selectionSoundTable;

/// The sound controller of the selection unit.
class SoundController_Selection : public SoundControllerBase {
public:
    explicit SoundController_Selection(Audio& audio) : SoundControllerBase(audio, selectionSoundTable) {}
};

}  // namespace wumble
