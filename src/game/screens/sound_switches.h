#pragma once

#include <string_view>

#include "game/frame/game_globals.h"
#include "platform/display/clip.h"

namespace wumble {

/// The switch for the music or for the effects, as the settings tray and the pause screen show it: a clip whose
/// frame 1 (on) and frame 2 (off) each hold a tap target of their own.
struct SoundSwitch {
    std::string_view className;
    std::string_view shownWhileOn;
    std::string_view shownWhileOff;
    bool GameGlobals::*isOff;

    void show(const Clip& clip, const GameGlobals& game) const { clip.gotoAndStop(game.*isOff ? 2 : 1); }

    /// Throws the switch if `target` is one of its two pictures. The volume is the caller's business.
    bool answer(const Clip& target, GameGlobals& game) const {
        if (target.name() != shownWhileOn && target.name() != shownWhileOff) return false;
        game.*isOff = target.name() == shownWhileOn;
        show(target.parent(), game);
        return true;
    }
};

inline constexpr SoundSwitch musicSwitch{"SoundSymbol_WumbleCat", "s1", "s2", &GameGlobals::musicOff};
inline constexpr SoundSwitch effectsSwitch{"SoundSymbol1_WumbleCat", "s3", "s4", &GameGlobals::soundOff};

/// The volumes of a channel that is switched on, in percent.
struct Volumes {
    int music;
    int effects;
};

inline constexpr Volumes usualVolumes{100, 80};

}  // namespace wumble
