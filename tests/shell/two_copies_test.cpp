// Two copies of the game on one player's progress, as two windows or two tabs: one plays, the other waits until it
// asks, and takes up what the first saved.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/player.h"
#include "support/stories/diary_library.h"
#include "support/temporary_folder.h"

namespace wumble {
namespace {

using testing::IsEmpty;

nlohmann::json savedIn(const TemporaryFolder& folder) {
    return nlohmann::json::parse(folder.read("WumbleCat1.json"));
}

TEST(TwoCopies, TheOneThatWaitsTakesUpWhatTheOtherSavedAndNeitherWritesBackOlderProgress) {
    const TemporaryFolder folder;
    folder.write("WumbleCat1.json", R"({"numberOfPaws": 150, "bonus": false, "PanDone": true})");
    Driver first({.stage = 14, .dataDir = folder.path.string()});
    Driver second({.screen = "welcome", .dataDir = folder.path.string(), .anotherCopyPlays = true});

    // The second copy shows that the game plays elsewhere, over a cover that takes no taps, and saves nothing.
    second.tick(30);
    ASSERT_TRUE(second.tapPoint("btnPlayHere"));
    EXPECT_FALSE(second.tapPoint("welBtns.BtnPlay"));

    Player child(first);
    stories::scrapbook(child);
    EXPECT_EQ(savedIn(folder)["numberOfPaws"], 170);

    second.tap("btnPlayHere");
    EXPECT_EQ(second.claim().asked, 1);
    // As the host hands it over: the first copy saves and lets go, and then the second holds it.
    first.progressElsewhere();
    second.progressHere();

    EXPECT_TRUE(first.tapPoint("btnPlayHere")) << "the first copy waits in its turn";
    EXPECT_FALSE(first.find("levelUp"));
    first.back();
    first.tick(60);

    ASSERT_TRUE(second.tickUntil([&] { return second.find("welBtns").isAt("end"); }));
    EXPECT_FALSE(second.find("btnPlayHere"));
    second.tap("welBtns.BtnPlay");
    ASSERT_TRUE(second.tickUntil([&] { return second.status().screen == "selection"; }));
    EXPECT_EQ(second.status().coins, 170);
    const nlohmann::json saved = savedIn(folder);
    EXPECT_EQ(saved["numberOfPaws"], 170);
    EXPECT_EQ(saved["isLevel5Played"], true);
    EXPECT_THAT(first.takeFaults(), IsEmpty());
    EXPECT_THAT(second.takeFaults(), IsEmpty());
}

}  // namespace
}  // namespace wumble
