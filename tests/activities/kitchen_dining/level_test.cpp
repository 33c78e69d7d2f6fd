/*
 * Runs six stories one after another in a single game that begins at stage 13, so each story has
 * to start from the state the previous one left behind.
 */
#include "support/stage_checks.h"
#include "support/stories/diary_library.h"
#include "support/stories/dining.h"
#include "support/stories/kitchen.h"
#include "support/stories/visit.h"

namespace wumble {
namespace {

TEST(JakesVisit, PlaysThroughKitchenAndDinnerForFiftyCoins) {
    Driver game({.stage = 13, .record = {{"numberOfPaws", 150}}});
    Player child(game);
    for (const auto stage : {stories::visitMilk, stories::kitchen, stories::visitGuests, stories::dinner,
                             stories::visitQuarrel, stories::scrapbook}) {
        stage(child);
    }
    // The fifty earned coins must reach the saved record: 150 + 50 = 200.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(200));
}

}  // namespace
}  // namespace wumble
