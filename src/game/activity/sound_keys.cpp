/*
 * Translates short text keys into an effect to play or stop, from an activity's own table and a
 * common one.
 */
#include "game/activity/sound_keys.h"

#include "platform/display/ranges.h"
#include "sound/game_sound_ids.h"

namespace wumble {
namespace {

constexpr SoundKey commonKeys[] = {
    plays("watch", SOUND_WATCH),         plays("tense", SOUND_TENSED),    plays("sob", SOUND_SOB),
    stops("stopSob", SOUND_SOB),         plays("laugh", SOUND_LAUGH),     stops("stopLaugh", SOUND_LAUGH),
    plays("clap", SOUND_CLAP),           stops("stopClap", SOUND_CLAP),   plays("click", SOUND_CLICK),
    plays("drop", SOUND_DROP),           plays("talk", SOUND_TALK),       stops("stopTalk", SOUND_TALK),
    plays("highlight", SOUND_HIGHLIGHT), plays("levelUp", SOUND_LEVELUP),
};

}  // namespace

const SoundKey* findSoundKey(std::span<const SoundKey> own, std::string_view key) {
    // The activity's table comes first, so its own "talk" would replace the common one. The result
    // points into the table itself, so the caller's table must live as long as the pointer is
    // used.
    for (const auto table : {own, std::span<const SoundKey>(commonKeys)}) {
        const auto found = ranges::find(table, key, &SoundKey::key);
        if (found != table.end()) return &*found;
    }
    return nullptr;
}

}  // namespace wumble
