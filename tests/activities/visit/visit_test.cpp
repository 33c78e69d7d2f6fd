#include "support/stories/visit.h"

#include "support/stage_checks.h"

namespace wumble {
namespace {

using Visit = PlayThrough;
AT_BOTH_PACES(Visit);

TEST_P(Visit, MilkEarnsTenCoinsAndLeadsToTheKitchen) {
    Driver game({.stage = 13, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage13"));
    stories::visitMilk(child);
    EXPECT_EQ(game.status().coins, 160);
}

TEST_P(Visit, TheGuestsGoOnToDinner) {
    Driver game({.stage = 17});
    const int coins = game.status().coins;
    Player child(game, GetParam(), filmName("stage17"));
    stories::visitGuests(child);
    EXPECT_EQ(game.status().coins, coins);
}

TEST_P(Visit, TheQuarrelEarnsTenCoinsAndTheStickersReachTheScrapbook) {
    Driver game({.stage = 18});
    const int coins = game.status().coins;
    Player child(game, GetParam(), filmName("stage18"));
    stories::visitQuarrel(child);
    EXPECT_EQ(game.status().coins, coins + 10);
}

TEST(VisitSteps, CannotBeBroken) {
    for (const int stage : {13, 17, 18}) expectUnbreakable(stage);
}

}  // namespace
}  // namespace wumble
