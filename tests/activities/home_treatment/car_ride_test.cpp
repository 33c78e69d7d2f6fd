/*
 * Plays stage 6, the end of the second level, and checks its 20 coins, then what becomes of the
 * sobbing and the pause button once Tibby is carried.
 */
#include "support/stories/car_ride.h"

#include "support/stage_checks.h"

namespace wumble {
namespace {

using CarRide = PlayThrough;
AT_BOTH_PACES(CarRide);

TEST_P(CarRide, EndsTheSecondLevelWithTwentyCoins) {
    Driver game({.stage = 6, .record = {{"numberOfPaws", 160}}});
    Player child(game, GetParam(), filmName("stage06"));
    stories::carRide(child);

    EXPECT_EQ(game.clip("levelUp.scoreBox.pawTxt").text(), "180 Coins");
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(180));
    child.leaveLevel();
    EXPECT_EQ(game.status().stage, 0);
}

TEST(CarRideSteps, TibbyFallsSilentWhenCarriedAndTheRideCannotBePaused) {
    Driver game({.stage = 6});
    Player child(game);
    child.awaitLabel("baby1", "sob_wumble");
    ASSERT_TRUE(game.isPlaying("SobSound_WumbleCat"));
    child.pick("baby1");
    // The silence has to last for as long as she is held, not just for the moment of the pick.
    child.wait(120);
    EXPECT_FALSE(game.isPlaying("SobSound_WumbleCat"));

    child.followHand();
    EXPECT_FALSE(game.tapPoint("btnPause"));
    // The three stretches make 71 ticks, during which the level-up must not move; the 72nd starts
    // it.
    child.wait(5 + 27 + 39);
    EXPECT_EQ(game.clip("levelUp").frame(), 1);
    child.wait(1);
    EXPECT_EQ(game.clip("levelUp").frame(), 2);
}

TEST(CarRideSteps, CannotBeBroken) {
    expectUnbreakable(6);
}

}  // namespace
}  // namespace wumble
