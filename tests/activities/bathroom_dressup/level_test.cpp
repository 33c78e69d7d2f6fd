/*
 * Plays stages 10 to 12 on one Driver, each story starting where the last one ended, and checks
 * that the 150 saved coins stay as they are until the level is over and then become 180.
 */
#include "support/stage_checks.h"
#include "support/stories/bath.h"
#include "support/stories/dress_up.h"
#include "support/stories/living_room.h"

namespace wumble {
namespace {

TEST(BathTime, PlaysThroughForThirtyCoins) {
    Driver game({.stage = 10, .record = {{"numberOfPaws", 150}}});
    Player child(game);
    stories::jealousy(child);
    stories::bath(child);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(150)) << "the reward is saved at the level's end";

    stories::dressUp(child);
    child.leaveLevel();
    child.wait(2);
    EXPECT_EQ(game.status().stage, 0);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(180));
}

}  // namespace
}  // namespace wumble
