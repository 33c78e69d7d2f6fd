/*
 * Plays stages 3 to 6 on one Driver, each story starting where the last one ended. Of the 30 coins
 * saved at the end, 10 come from first aid and 20 from the car ride.
 */
#include "support/stage_checks.h"
#include "support/stories/car_ride.h"
#include "support/stories/first_aid.h"
#include "support/stories/living_room.h"

namespace wumble {
namespace {

TEST(SafeAtHome, PlaysThroughForThirtyCoins) {
    Driver game({.stage = 3, .record = {{"numberOfPaws", 150}}});
    Player child(game);
    stories::homecoming(child);
    stories::firstAid(child);
    stories::playtime(child);
    stories::carRide(child);
    child.leaveLevel();
    child.wait(2);
    EXPECT_EQ(game.status().stage, 0);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(180));
}

}  // namespace
}  // namespace wumble
