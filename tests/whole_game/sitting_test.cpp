#include <gtest/gtest.h>

#include "support/stories/whole_game.h"
#include "support/temporary_folder.h"

namespace wumble {
namespace {

TEST(OneSitting, AllFiveLevelsEarn310CoinsWhichTheNextStartFinds) {
    const TemporaryFolder folder;
    {
        Driver game({.dataDir = folder.path});
        Player child(game);
        stories::wholeGame(child);
        child.wait(30);
        EXPECT_EQ(game.status().coins, 310);
    }

    Driver game({.dataDir = folder.path});
    Player child(game);
    stories::fromTheLogoToTheCards(child);
    child.wait(30);
    EXPECT_EQ(game.clip("Coins.txtCoin").text(), "310");
    EXPECT_FALSE(game.isShown("btnGet")) << "the gift is given once";
    for (int level = 1; level <= 5; ++level) {
        EXPECT_TRUE(game.platform().store.get("isLevel" + std::to_string(level) + "Played", false)) << level;
    }
}

TEST(OneSitting, TheLastLevelCanBePlayedAgainByReplayAndFromItsCard) {
    Driver game({.stage = 13, .record = {{"numberOfPaws", 100}, {"bonus", false}, {"PanDone", true}}});
    Player child(game);
    stories::playLevel(child, 5);
    child.leaveLevel("btnReplay");
    stories::playLevel(child, 5);
    child.leaveLevel();
    stories::chooseLevel(child, 5);
    stories::playLevel(child, 5);

    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(250));
}

}  // namespace
}  // namespace wumble
