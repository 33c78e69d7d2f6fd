#pragma once

// How a child gets from the logo through all five levels.

#include "support/stories/bath.h"
#include "support/stories/car_ride.h"
#include "support/stories/diary_library.h"
#include "support/stories/dining.h"
#include "support/stories/dress_up.h"
#include "support/stories/first_aid.h"
#include "support/stories/kitchen.h"
#include "support/stories/living_room.h"
#include "support/stories/pet_hospital_examination.h"
#include "support/stories/treatment_room.h"
#include "support/stories/visit.h"

namespace wumble::stories {

/// Waits until the button is there and has come to rest.
inline void press(Player& child, const std::string& button) {
    constexpr int settling = 60;
    child.waitUntil(button, [&] { return child.game.tapPoint(button).has_value(); });
    child.wait(settling);
    child.tap(button);
}

inline void fromTheLogoToTheCards(Player& child) {
    press(child, "bar.bar1.start2");
    press(child, "welBtns.BtnPlay");
}

inline void takeTheGift(Player& child) {
    constexpr int panOverTheCards = 300;
    press(child, "btnGet");
    child.wait(panOverTheCards);
}

/// Swipes until the level's card is well in view, and goes through its tutorial card.
inline void chooseLevel(Player& child, int level) {
    const std::string card = "textMC.list.Level" + std::to_string(level);
    child.waitUntil("the level cards", [&] { return child.game.isShown(card); });
    child.waitUntil(card + " to come into view", [&] {
        const float x = child.game.centreOf(card).x;
        if (x > 100 && x < 700) return true;
        child.game.swipe({400, 240}, {x > 400 ? 200.0F : 600.0F, 240}, 30);
        child.wait(60);
        return false;
    });
    press(child, card);
    press(child, "btnStart");
}

/// From the level's first stage to its level-up card.
inline void playLevel(Player& child, int level) {
    using Story = void (*)(Player&);
    const std::vector<Story> levels[] = {
        {diary, street},
        {homecoming, firstAid, playtime, carRide},
        {examination, treatmentRoom, [](Player& player) { discharge(player); }},
        {jealousy, bath, dressUp},
        {visitMilk, kitchen, visitGuests, dinner, visitQuarrel, scrapbook},
    };
    for (const Story story : levels[level - 1]) story(child);
}

inline void wholeGame(Player& child) {
    fromTheLogoToTheCards(child);
    takeTheGift(child);
    for (int level = 1; level <= 5; ++level) {
        chooseLevel(child, level);
        playLevel(child, level);
        child.leaveLevel();
    }
}

}  // namespace wumble::stories
