/*
 * Covers the two diary stages: 1, which leads on to the street, and 14, whose scrapbook ends a
 * level. The full runs start from 150 saved coins, so that an unchanged total can be told from a
 * reward of 20.
 */
#include "support/stage_checks.h"
#include "support/stories/diary_library.h"

namespace wumble {
namespace {

using Diary = PlayThrough;
AT_BOTH_PACES(Diary);

TEST_P(Diary, LeadsToTheStreetWithoutCoins) {
    Driver game({.stage = 1, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage01"));
    stories::diary(child);

    EXPECT_EQ(game.status().stage, 2);
    EXPECT_EQ(game.status().coins, 150);
}

TEST_P(Diary, TheScrapbookEndsTheLastLevelAndSaves) {
    Driver game({.stage = 14, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage14"));
    stories::scrapbook(child);

    EXPECT_EQ(game.clip("levelUp.scoreBox.pawTxt").text(), "170 Coins");
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(170));
    child.leaveLevel();
    EXPECT_EQ(game.status().stage, 0);
}

TEST(DiarySteps, ALevelEndStopsTheCoinsAtTheirMost) {
    // With the reward of 20 the sum would be 100,010, so both the text and the saved record must
    // stop at 99,999.
    Driver game({.stage = 14, .record = {{"numberOfPaws", 99'990}}});
    Player child(game);
    stories::scrapbook(child);

    EXPECT_EQ(game.clip("levelUp.scoreBox.pawTxt").text(), "99999 Coins");
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(99'999));
}

TEST(DiarySteps, CountOnlyOnceTheHandIsUp) {
    Driver game({.stage = 1});
    game.tick(9);
    // This tap comes one tick before the hand. It must be lost and not kept for later, so the
    // diary is still at frame 1 when the hand is up.
    game.tap({400, 270});
    EXPECT_EQ(game.clip("hand").frame(), 1);
    game.tick();
    EXPECT_EQ(game.clip("hand").label(), "cover_click");
    EXPECT_EQ(game.clip("diary").frame(), 1);

    Player child(game);
    child.followHand();
    child.awaitHand("pencil_click");
    child.followHand();
    child.wait(20);
    child.tap("diary.turnPage.pencil");
    EXPECT_EQ(game.clip("diary.turnPage.pencil").frame(), 22) << "a second tap does not start the writing again";
    EXPECT_TRUE(game.isPlaying("PencilWrite_WumbleCat"));
    // The writing sound has to stop by itself once the writing is over.
    child.wait(108);
    EXPECT_FALSE(game.isPlaying("PencilWrite_WumbleCat"));
}

TEST(DiarySteps, CannotBeBroken) {
    expectUnbreakable(1);
    expectUnbreakable(14);
}

}  // namespace
}  // namespace wumble
