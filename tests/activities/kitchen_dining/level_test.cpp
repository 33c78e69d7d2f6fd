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
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(200));
}

Clip glowingIn(const Clip& clip) {
    if (clip.hasGlow() && clip.isShown()) return clip;
    for (const Clip& child : clip.children()) {
        if (Clip found = glowingIn(child)) return found;
    }
    return {};
}

TEST(Mealtimes, CanBePlayedByFollowingTheHandAndTheGlowAlone) {
    for (const int stage : {15, 16}) {
        Driver game({.stage = stage});
        Player child(game);
        const Clip hand = game.clip("hand");
        const auto isOver = [&] { return !hand || game.isShown("blankMC.pawMC"); };
        for (int looks = 0; looks < 1000 && !isOver(); ++looks) {
            if (hand.frame() != 1) {
                child.followHand();
            } else if (const Clip glowing = glowingIn(hand.parent())) {
                child.tap(glowing.bounds().centre());
            }
            child.wait(3);
        }
        EXPECT_TRUE(isOver()) << "stage " << stage << " stands at " << game.status().next;
    }
}

}  // namespace
}  // namespace wumble
