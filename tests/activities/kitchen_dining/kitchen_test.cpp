/*
 * Plays stage 15, from fetching things for the grill to the laid table, and checks that it brings
 * no coins. The step tests use the cooking helpers to reach a stage of the work and then try
 * another order, a pick that comes too early or a miss. They also watch that close-ups put the
 * kitchen back as it was and that looped sounds end.
 */
#include "support/stories/kitchen.h"

#include <gmock/gmock.h>

#include <set>

#include "support/stage_checks.h"

namespace wumble {
namespace {

using namespace stories::cooking;

using Kitchen = PlayThrough;
AT_BOTH_PACES(Kitchen);

TEST_P(Kitchen, LeadsToTheLivingRoomWithNoCoins) {
    Driver game({.stage = 15, .record = {{"numberOfPaws", 150}}});
    const int coins = game.status().coins;
    Player child(game, GetParam(), filmName("stage15"));
    stories::kitchen(child);
    EXPECT_EQ(game.status().coins, coins);
}

TEST(KitchenSteps, TheBasketAndThePotComeInEitherOrderAndNeedNoBubble) {
    std::set<std::string> firstCodes;
    // The seed decides whether the pot or the basket is asked for first. The set gathers what came
    // first, and the last check fails if the six seeds gave one order only.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Driver game({.stage = 15, .seed = seed});
        Player child(game);
        fetch(child, "fr_pickMe", "tibby1", "hitPlaceKeepTibby");
        child.awaitLabel("tibby2", "normal");
        firstCodes.insert(game.status().next);
        for (int fetched = 0; fetched < 2; ++fetched) {
            // Reads afresh in each round which of the two is wanted, and taps without waiting for
            // the bubble.
            const bool pot = game.status().next == "fr_bowl";
            game.tap(pot ? "bowl1" : "cornBasket");
            game.tap(game.centreOf(pot ? "hitPlaceKeepBowl" : "hitPlaceKeepCornBasket"));
        }
        child.awaitBubble("bubbleH", "fr_on");
    }
    // A std::set is sorted, so the pot stands before the basket here whichever came first in the
    // runs.
    EXPECT_THAT(firstCodes, testing::ElementsAre("fr_bowl", "fr_cornBasket"));
}

TEST(KitchenSteps, AThingPickedOutOfTurnGoesBackWithoutUpsettingTibby) {
    Driver game({.stage = 15});
    Player child(game);
    child.awaitLabel("tibby1", "normal");
    // Nobody has asked for the basket yet, so even its proper place must refuse it.
    child.pick("cornBasket");
    child.tap(game.centreOf("hitPlaceKeepCornBasket"));
    child.wait(6);
    EXPECT_EQ(game.status().carrying, "");
    EXPECT_TRUE(game.isShown("cornBasket"));
    EXPECT_EQ(game.clip("tibby1").label(), "normal");
}

TEST(KitchenSteps, ACobPickedBeforeItsBubbleCanStillBeGrilled) {
    Driver game({.stage = 15});
    Player child(game);
    untilTheGrillIsLit(child);
    child.pick("cornBasket2");
    // The cob is already in hand when the request for it comes, and following the hand must still
    // bring it to the grill.
    child.awaitBubble("bubbleH", "fr_corn");
    child.followHand();
    EXPECT_EQ(game.clip("tibby2").label(), "cuteLaugh");
}

TEST(KitchenSteps, TheCornGameTakesFiveTurnsAndLeavesTheKitchenAsItWas) {
    Driver game({.stage = 15});
    Player child(game);
    untilTheGrillIsLit(child);
    // Opened beforehand, so that the end of the test can tell a door left as it was from one that
    // was shut by the close-up.
    child.tap("door3");
    fetch(child, "fr_corn", "cornBasket2", "grill");
    child.waitUntil("the close-up", [&] { return game.isShown("bar"); });

    // Drumming on the cob counts only while the hand points at it.
    int ticks = 0;
    int lastFrame = 0;
    // Taps on every tick for as long as the bar shows. The limit of 100 makes a bar that never
    // goes away fail the test instead of hanging it.
    for (; game.isShown("bar") && ticks < 100; ++ticks) {
        game.tap(game.centreOf("grill.corn"));
        lastFrame = game.clip("grill.corn").frame();
        child.wait(1);
    }
    EXPECT_EQ(lastFrame, 11);
    // 7 + 36 = 43, so anything from 37 to 49 ticks passes. If each tap counted, five turns would
    // be over much sooner.
    EXPECT_NEAR(ticks, 7 + 6 * 6, 6) << "the bar's entrance, then six waits of half a second";
    EXPECT_EQ(game.clip("door2").label(), "shut");
    EXPECT_EQ(game.clip("door3").label(), "open");
    EXPECT_FALSE(game.isShown("cornBasket2.basket.corn11"));

    EXPECT_TRUE(game.isPlaying("CornBurnSound"));
    turnTheKnob(child, "fr_off");
    EXPECT_FALSE(game.isPlaying("CornBurnSound"));
}

TEST(KitchenSteps, TheSaltIsBehindItsDoorAndTheHandReturnsToItAfterAMiss) {
    Driver game({.stage = 15});
    Player child(game);
    untilTheLemonIsIn(child);
    child.awaitBubble("bubbleH", "fr_salt");
    EXPECT_FALSE(game.tapPoint("salt"));
    // The first step opens the door and the second takes the salt.
    child.followHand();
    child.followHand();
    EXPECT_EQ(game.status().carrying, "Dsalt");
    EXPECT_EQ(game.clip("hand").frame(), 4);

    child.tap(Point{60, 440});
    child.wait(6);
    // The hand was at frame 4 while the salt was carried, and after the miss it has to leave that
    // place and point at the salt again.
    EXPECT_EQ(game.clip("hand").frame(), 22);
    EXPECT_EQ(game.clip("tibby3").label(), "tense");
}

TEST(KitchenSteps, TibbyKeepsHerTrayWhileSheGrowsSadderAndNoLoopIsLeftRunning) {
    Driver game({.stage = 15});
    Player child(game);
    corn(child);
    fish(child);
    table(child);
    child.awaitLabel("bubbleH", "canAct");
    // Every loop started during corn, fish and table must have been stopped by now.
    EXPECT_THAT(game.audio().playing(), testing::SizeIs(1)) << "the music alone";

    for (const std::string mood : {"ExpTenseTray", "ExpSobbingTray", "ExpTenseTray", "ExpSobbingTray"}) {
        // Each mood has its own label with the tray. A label without it would make the tray vanish
        // from her hands.
        child.wait(36);
        EXPECT_EQ(game.clip("tibby1").label(), mood);
        EXPECT_EQ(game.isPlaying("SobSound_WumbleCat"), mood == "ExpSobbingTray");
    }
}

TEST(KitchenSteps, CannotBeBroken) {
    expectUnbreakable(15);
}

}  // namespace
}  // namespace wumble
