/*
 * Compares each card's hit area with its zone on the screen and starts or stops the card's figures
 * and sounds. A fixed table drives all of it, and isOnLevel holds each card's last result, so that
 * waking happens on entry alone while stilling repeats on every update outside the zone.
 */
#include "selection/level_cards.h"

#include <utility>

#include "platform/display/ranges.h"

namespace wumble {

using namespace selection_sound;

// Cards 2 to 4 share the zone "hit", so more than one of them can be awake at a time.
const std::array<LevelCards::Card, levelCount> LevelCards::cards{{
    {"Level1", 1, "hit1", {"baby1", "mia1", "wumble1", "black1", "brown1"}, {SOUND_CAT_GREEDY_LAUGH}},
    {"Level2", 3, "hit", {"mom2"}, {SOUND_MOM_HI}},
    {"Level3", 7, "hit", {"doc3", "nurse3"}, {SOUND_DOCTOR}},
    {"Level4", 10, "hit", {"baby4", "wumble4.wumble41"}, {SOUND_LAUGH1}},
    {"Level5", 13, "hit2", {"baby5", "jake5"}, {SOUND_FRY, SOUND_CAMERA}},
}};

LevelCards::LevelCards(Clip screen, Clip strip, SoundController_Selection& sounds)
    : screen(std::move(screen)), strip(std::move(strip)), sounds(sounds) {
    for (std::size_t i = 1; i < cards.size(); ++i) this->strip[cards[i].name].gotoAndStop(2);
}

int LevelCards::firstStageOf(std::string_view name) {
    // No card starts at stage 0, which leaves 0 free to mean no card.
    const auto card = ranges::find(cards, name, &Card::name);
    return card == cards.end() ? 0 : card->firstStage;
}

void LevelCards::updateHover() {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        const bool inZone = screen[card.zone].overlaps(strip[card.name]["hit"]);
        const bool wasInZone = std::exchange(isOnLevel[i], inZone);
        if (!inZone) {
            still(card);
        } else if (!wasInZone) {
            wake(card);
        }
    }
}

void LevelCards::wake(const Card& card) {
    // Silences the other cards as well, since one that is still in its zone is not stilled.
    stopSounds();
    for (const int sound : card.sounds) sounds.playSound(sound);
    for (const auto figure : card.figures) strip[figure].gotoAndPlay(2);
}

void LevelCards::still(const Card& card) {
    for (const auto figure : card.figures) strip[figure].gotoAndStop(1);
    for (const int sound : card.sounds) sounds.stopSound(sound);
}

void LevelCards::stopSounds() {
    for (const Card& card : cards) {
        for (const int sound : card.sounds) sounds.stopSound(sound);
    }
}

}  // namespace wumble
