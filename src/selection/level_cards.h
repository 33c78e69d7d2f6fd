#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "shell/game_data.h"
#include "sound/selection_sounds.h"

namespace wumble {

/// The strip of five level cards. A card that stands in its zone of the screen comes to life: its figures move and
/// its sound plays.
class LevelCards {
public:
    LevelCards(Clip screen, Clip strip, SoundController_Selection& sounds);

    /// The stage at which the card of that name starts; 0 for any other name.
    static int firstStageOf(std::string_view name);

    /// Wakes the cards that have entered their zone, and stills those outside it.
    void updateHover();
    void stopSounds();

private:
    struct Card {
        std::string_view name;
        int firstStage;
        std::string_view zone;
        std::vector<std::string_view> figures;
        std::vector<int> sounds;
    };
    static const std::array<Card, levelCount> cards;

    void wake(const Card& card);
    void still(const Card& card);

    Clip screen;
    Clip strip;
    SoundController_Selection& sounds;
    std::array<bool, levelCount> isOnLevel{};
};

}  // namespace wumble
