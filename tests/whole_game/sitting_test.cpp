/*
 * Plays the whole game through a Driver and a Player and checks what must hold over a long
 * sitting: the coins saved, the spoken lines and the voices heard. Two tests put a hook in the
 * driver's passTick, which advances the stage by one tick and then looks at what is playing, so
 * their checks run while the story goes on. The hook has to be set before the story starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "support/stories/whole_game.h"
#include "support/temporary_folder.h"

namespace wumble {
namespace {

TEST(OneSitting, AllFiveLevelsEarn310CoinsWhichTheNextStartFinds) {
    // Declared outside the inner block because both games use it: the first Driver ends with that
    // block, and the second then starts from the data left in this folder.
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

/// The assets that have a recipe among the spoken lines.
std::set<std::string> spokenLines() {
    std::set<std::string> assets;
    std::ifstream recipes("content/sounds/recipes/lines.yaml");
    for (std::string line; std::getline(recipes, line);) {
        // A recipe's name is an unindented line that ends in a colon, which is cut off: `Hello:`
        // gives `Hello`. A file that cannot be opened yields an empty set.
        if (line.ends_with(':') && !line.starts_with(' ')) assets.insert(line.substr(0, line.size() - 1));
    }
    return assets;
}

TEST(OneSitting, NoSpokenLineIsCutOff) {
    constexpr double unnoticed = 0.2;  // Seconds: a line ends in silence, and this test looks once a tick.
    const std::set<std::string> lines = spokenLines();
    Driver game;
    Stage& stage = game.platform().stage;
    std::map<std::string, Duration> speaking;
    std::set<std::string> heard;
    game.passTick = [&] {
        stage.advanceOneTick();
        for (const std::string& asset : game.audio().playing()) {
            // emplace leaves an existing entry alone, so a line keeps the tick on which it was
            // first heard.
            if (lines.contains(asset)) speaking.emplace(asset, stage.now());
        }
        std::erase_if(speaking, [&](const auto& line) {
            const auto& [asset, since] = line;
            if (game.isPlaying(asset)) return false;
            heard.insert(asset);
            EXPECT_GE(std::chrono::duration<double>(stage.now() - since).count() + unnoticed,
                      game.platform().content.soundSeconds(asset))
                << asset << " at stage " << game.status().stage;
            return true;
        });
    };

    Player child(game);
    stories::wholeGame(child);
    // Guards against a run in which the hook timed next to nothing, as when no recipes were read,
    // and so nothing could fail.
    EXPECT_GT(heard.size(), 10U);
}

TEST(OneSitting, NoSadVoiceGoesOnUnderARewardOrALevelUpCard) {
    const std::set<std::string> sadVoices = {
        "WatchSound_WumbleCat",   "TensedSound_WumbleCat",    "SobSound_WumbleCat",   "WumbleSob_WumbleCat",
        "WumbleAfraid_WumbleCat", "WumblePainMeow_WumbleCat", "WumbleShiveringSound", "JakeTense_WumbleCat",
        "JakeSob_WumbleCat",      "AkitoTense_WumbleCat",     "AkitoSob_WumbleCat",   "MiaTense_WumbleCat",
        "MiaSob_WumbleCat"};
    Driver game;
    std::set<int> stagesWithCards;
    game.passTick = [&] {
        game.platform().stage.advanceOneTick();
        const Clip levelUp = game.find("levelUp");
        // A levelUp clip that still rests on frame 1 does not count as a card yet.
        if (!game.find("blankMC.pawMC") && !(levelUp && levelUp.frame() > 1)) return;
        stagesWithCards.insert(game.status().stage);
        for (const std::string& asset : game.audio().playing()) {
            EXPECT_FALSE(sadVoices.contains(asset)) << asset << " under the card of stage " << game.status().stage;
        }
    };

    Player child(game, Pace::dawdling);
    stories::wholeGame(child);
    EXPECT_EQ(stagesWithCards, (std::set{2, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 18}));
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

    // Three plays in one sitting add 150 to the 100 that the record starts with.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(250));
}

}  // namespace
}  // namespace wumble
