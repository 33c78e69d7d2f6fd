/*
 * Plays the level selection through a Driver: the gift and the pan of a first visit, then the
 * cards, their figures and the music of later visits. Each test starts a game in a chosen state,
 * taps, drags and ticks it, and reads the result from the status, the clips, the audio and the
 * saved record. Time moves by ticks, so positions in the middle of the pan can be checked exactly.
 * Many tests end by taking the faults, which catches failed taps that no other check would notice.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "selection/visits.h"

namespace wumble {
namespace {

using testing::IsEmpty;

// Eight seconds at 12 ticks a second, so 96 ticks.
constexpr int panTicks = 8 * 12;

// The pan moves this clip and not the list around it, so its x tells how far the pan has come.
Clip strip(const Driver& game) {
    return game.clip(listPath + ".Level1").parent();
}

// Throws if the key is missing or holds another type, which fails the test.
template <class T>
T saved(const Driver& game, const std::string& key) {
    return std::get<T>(game.savedRecord().at(key));
}

/// Drags the list along without a glide.
void drag(Driver& game, float distance) {
    // Starts near the edge opposite to the direction, so that long drags such as -355 stay within
    // the view.
    const float from = distance < 0 ? 790 : 10;
    game.down({from, 460});
    game.move({from + distance, 460});
    // This last move changes only y, so the pointer has no sideways speed when it is released.
    game.move({from + distance, 461});
    game.up({from + distance, 461});
}

TEST(FirstVisit, EachWayOutOfTheGiftGrantsItOnceAndStartsThePan) {
    const std::pair<const char*, void (*)(Driver&)> ways[] = {
        {"Get, twice",
         [](Driver& game) {
             game.tap("btnGet");
             // The second Get and the close must add nothing: the total stays 150, not 300.
             game.tap("btnGet");
             game.tap("bonusClose");
             EXPECT_EQ(saved<int>(game, "numberOfPaws"), 150) << "saved before the coins have flown";
             game.tick(13);
             EXPECT_TRUE(game.isPlaying("CoinsAdded_Selection"));
             game.tick(21);
         }},
        {"close", [](Driver& game) { game.tap("bonusClose"); }},
        {"back key", [](Driver& game) { game.back(); }},
        {"Get, then the back key",
         [](Driver& game) {
             game.tap("btnGet");
             game.tick(5);
             game.back();
         }},
    };
    for (const auto& [name, leaveGift] : ways) {
        SCOPED_TRACE(name);
        Driver game(firstVisit());
        game.tick(10);
        ASSERT_EQ(game.status().screen, "bonusScreen");
        leaveGift(game);
        EXPECT_EQ(game.status().screen, "selection");
        EXPECT_FALSE(game.find("btnGet"));

        // The pan runs evenly from -796 to 0, so after 24 of 96 ticks three quarters of the way,
        // -597, are left. The next 71 ticks stop one short of the end, where PanDone must still be
        // false.
        game.tick(panTicks / 4);
        EXPECT_NEAR(strip(game).x(), -796 * 0.75, 0.5);
        game.tick(panTicks * 3 / 4 - 1);
        EXPECT_FALSE(saved<bool>(game, "PanDone"));
        game.tick(3);
        EXPECT_EQ(strip(game).x(), 0);
        EXPECT_TRUE(saved<bool>(game, "PanDone"));
        EXPECT_FALSE(saved<bool>(game, "bonus"));
        EXPECT_EQ(saved<int>(game, "numberOfPaws"), 150);
        EXPECT_EQ(game.clip("Coins.txtCoin").text(), "150");
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

TEST(FirstVisit, CardsHomeAndDragsWaitForTheEndOfThePan) {
    Driver game(firstVisit());
    game.tick(10);
    // Home is tried twice, once under the open gift and once during the pan, and neither tap may
    // leave the screen.
    game.tap("BtnHome");
    game.tap("bonusClose");
    game.tap("BtnHome");
    game.tap(listPath + ".Level1");
    drag(game, -200);
    EXPECT_EQ(game.status().screen, "selection");
    EXPECT_EQ(game.clip(listPath).x(), 0);

    const Clip screen = game.clip("Coins").parent();
    // The last child is drawn on top, which is where the hand appears once the pan is over.
    const auto showsHand = [&] { return screen.children().back().className() == "SwipeHand"; };
    ASSERT_TRUE(game.tickUntil(showsHand));
    EXPECT_TRUE(game.isPlaying("CatGreedyLaugh_Selection"));
    game.tick(33);
    EXPECT_FALSE(showsHand());
    game.tap("BtnHome");
    game.tick();
    EXPECT_EQ(game.status().screen, "menu");
}

TEST(FirstVisit, WhatIsCutShortByTheBackKeyComesAgain) {
    Driver game(firstVisit());
    const auto leaveAndReturn = [&] {
        game.back();
        // Waits for twice the length of the pan, so that one still running behind the menu would
        // have set PanDone.
        game.tick(2 * panTicks);
        ASSERT_EQ(game.status().screen, "menu");
        EXPECT_FALSE(saved<bool>(game, "PanDone"));
        game.tap("welBtns.BtnPlay");
        game.tick(10);
    };
    // Left before the gift was taken, so the gift has to come again.
    leaveAndReturn();
    EXPECT_EQ(game.status().screen, "bonusScreen");

    // This back key closes the gift and grants it; the next one interrupts the pan. On return
    // there is no second gift, the pan runs again and the coins stay at 150.
    game.back();
    game.tick(10);
    leaveAndReturn();
    EXPECT_EQ(game.status().screen, "selection");
    EXPECT_LT(strip(game).x(), 0);
    EXPECT_EQ(game.status().coins, 150);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(FirstVisit, TheGiftStopsTheCoinsAtTheirMost) {
    // The first sum is 100,140, just above the cap. The second would pass the largest 32-bit int,
    // 2,147,483,647, by 103, so the cap must not rely on a plain int addition.
    for (const int coins : {99'990, 2'147'483'600}) {
        SCOPED_TRACE(coins);
        Driver game({.screen = "selection", .record = {{"numberOfPaws", coins}}});
        game.tick(10);
        game.tap("bonusClose");
        EXPECT_EQ(saved<int>(game, "numberOfPaws"), 99'999);
        EXPECT_EQ(game.clip("Coins.txtCoin").text(), "99999");
    }
}

TEST(Cards, EachCanBeReachedAndOpensTheTutorialOfItsFirstStage) {
    for (const auto& [level, stage] : {std::pair{1, 1}, {2, 3}, {3, 7}, {4, 10}, {5, 13}}) {
        SCOPED_TRACE(level);
        Driver game(laterVisit());
        // Cards 1 and 2 are reached without dragging; level 5 takes three drags, 960 units in all.
        for (int card = 2; card < level; ++card) drag(game, -320);
        const Clip card = game.clip(listPath + ".Level" + std::to_string(level));
        EXPECT_LE(card.toView({142, 0}).x, viewWidth);
        game.tap(card.toView({0, 60}));  // Where its figures stand.
        game.tick();
        EXPECT_EQ(game.status().screen, "game");
        EXPECT_EQ(game.clip("btnStart").parent().frame(), stage);
        EXPECT_FALSE(game.find(listPath));
        EXPECT_FALSE(game.isPlaying("SelectionBG_Selection"));
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

TEST(Cards, AReleaseMoreThanTenUnitsToTheSideIsNoTap) {
    Driver game(laterVisit());
    // 11 units to the side is a drag. The second swipe goes exactly 10 to the side and still
    // counts as a tap, although it moves 100 down.
    game.swipe({150, 200}, {161, 200});
    EXPECT_EQ(game.status().screen, "selection");
    game.swipe({150, 200}, {140, 300});
    EXPECT_NE(game.status().screen, "selection");
}

TEST(Cards, ComeToLifeInTheirZone) {
    struct Stop {
        // Relative to the stop before, so the stops only work in this order: the list ends up at
        // 0, -45, -375, -730 and -783.
        float dragged;
        const char* figure;
        const char* sound;
    };
    Driver game(laterVisit());
    for (const Stop& stop :
         {Stop{0, "baby1", "CatGreedyLaugh_Selection"}, Stop{-45, "mom2", "MomHiSound_Selection"},
          Stop{-330, "doc3", "DoctorSound_Selection"}, Stop{-355, "wumble4.wumble41", "LaughSound_Selection"},
          Stop{-53, "jake5", "CameraSound_Selection"}}) {
        SCOPED_TRACE(stop.figure);
        const Clip figure = game.clip(listPath + "." + stop.figure);
        EXPECT_FALSE(figure.isPlaying());
        drag(game, stop.dragged);
        EXPECT_THAT(game.audio().playing(), testing::Contains(stop.sound));
        game.tick(70);
        // Another pointer move while the figure is still in its zone must not start its sound
        // again, hence the count of 1.
        game.move({400, 460});
        EXPECT_TRUE(figure.isPlaying());
        EXPECT_EQ(std::ranges::count(game.audio().started, stop.sound), 1);
    }
    // Having left its zone, the first figure is back on its first frame.
    EXPECT_EQ(game.clip(listPath + ".baby1").frame(), 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(Selection, FallsSilentWhileThePlayerIsAway) {
    Driver game(laterVisit());
    // -1 stands for music that is not playing at all, which a volume of 0 would not tell apart
    // from silence.
    const auto music = [&] { return game.audio().volumeOf("SelectionBG_Selection").value_or(-1); };
    EXPECT_FLOAT_EQ(music(), 0.4F);
    game.deactivate();
    EXPECT_EQ(music(), 0);
    game.activate();
    // The music comes back at 0.28, not at the 0.4 it had before.
    EXPECT_FLOAT_EQ(music(), 0.4F * 0.7F);
}

TEST(Selection, CarriesTheMusicSwitchBackToTheGame) {
    Start start = laterVisit();
    start.screen = "welcome";
    Driver game(start);
    for (const char* button : {"BtnSetting", "soundBn", "BtnPlay"}) {
        game.tick(40);
        const auto objects = game.tree();
        // Searches the whole tree by name, so the paths of the buttons need not be known; the
        // check below must come before found is used.
        const auto found = std::ranges::find(objects, button, &Clip::name);
        ASSERT_NE(found, objects.end()) << button;
        game.tap(found->bounds().centre());
    }
    game.tick();
    // Coming back would normally raise the volume, so this shows that the switch still holds on
    // this screen, and after Home on the welcome screen too.
    game.deactivate();
    game.activate();
    EXPECT_EQ(game.audio().volumeOf("SelectionBG_Selection"), 0.F);
    game.tap("BtnHome");
    EXPECT_EQ(game.audio().volumeOf("WelcomeSound_WumbleCat"), 0.F);
}

}  // namespace
}  // namespace wumble
