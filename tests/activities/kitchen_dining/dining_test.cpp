/*
 * Plays stage 16, the dinner, which leads on to stage 18. Besides the full run, the step tests
 * check where the hint hand lies at every tick, where things in hand are accepted, how Jake's mood
 * goes down and what is left on the table. Most of them use a story helper to reach a point in the
 * meal and then wait for a bubble, because a bubble decides what may be taken and who gets it.
 */
#include <set>

#include "support/stories/dining.h"

#include "platform/display/stage.h"
#include "support/stage_checks.h"

namespace wumble {
namespace {

using Dinner = PlayThrough;
AT_BOTH_PACES(Dinner);

TEST_P(Dinner, LeadsToTheLastVisitWithTenCoins) {
    Driver game({.stage = 16, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage16"));
    stories::dinner(child);
    EXPECT_EQ(game.status().stage, 18);
    EXPECT_EQ(game.status().coins, 160);
}

/// A hand that lies over the sweets or a glass reads as pointing at them.
TEST(DinnerSteps, TheHintHandLiesOverNoOtherPlateGlassOrBowl) {
    const char* const things[] = {"donuts", "cookies", "glass1", "glass2", "bowl2.bowl", "bowl3.bowl"};
    Driver game({.stage = 16});
    std::set<int> pointings;
    // Takes the place of the Driver's own tick, so it has to advance the stage itself. The check
    // then runs after each tick of the whole story.
    game.passTick = [&] {
        game.platform().stage.advanceOneTick();
        const Clip hand = game.find("hand");
        if (hand.frame() == 1 || hand.children().empty()) return;
        pointings.insert(hand.frame());
        const Clip tapHand = hand.children().back();
        // The origin of the tap hand is its fingertip, here turned into view coordinates.
        const Point tip = tapHand.toView({});
        const Point palm = tapHand.children().back().bounds().centre();  // Of the hand itself, without its ripple.
        for (const char* thing : things) {
            const Rect box = game.clip(thing).bounds();
            // A thing is covered wrongly only when the palm is in its box and the fingertip is
            // not. With the tip inside as well, the hand is pointing at that very thing.
            EXPECT_TRUE(box.contains(tip) || !box.contains(palm))
                << "the hand of frame " << hand.frame() << " lies over " << thing;
        }
    };
    Player child(game);
    stories::dinner(child);
    // Without this, a hand that never came up would pass every check above. It also fails when a
    // pointing is added or dropped.
    EXPECT_EQ(pointings, (std::set{3, 4, 5, 6, 7, 8, 10, 11, 12}));
}

TEST(DinnerSteps, TheEmptyScoopStartsExactlyOneMoreWhereverItMeetsThePotsBox) {
    for (const bool onThePicture : {true, false}) {
        Driver game({.stage = 16});
        Player child(game);
        stories::dinnerUntilTheFirstScoopIsPoured(child);
        child.awaitHand(5);
        const Rect box = game.clip("bowl1").bounds();
        // The second point lies two units inside the right edge of the pot's box, at the height of
        // the fish plate, where the pot is not what a tap hits. The assertion below makes sure
        // that the two cases really differ.
        const Point drop = onThePicture ? child.fingertip() : Point{box.right() - 2, game.centreOf("fishPlate").y};
        ASSERT_EQ(game.platform().stage.targetAt(drop).name() == "bowl1", onThePicture);

        child.tap(drop);
        // The same drop at once again must not start another scoop: the label has to be scoop2 and
        // no later one.
        child.tap(drop);
        child.awaitHand(3);
        EXPECT_EQ(game.clip("bowl1").label(), "scoop2");
    }
}

TEST(DinnerSteps, WhatIsCarriedGoesOnlyWhereItIsAskedFor) {
    Driver game({.stage = 16});
    Player child(game);
    // Drops what is carried on each place in turn and gives it six ticks to fly back, which it
    // must not do.
    const auto refusedBy = [&](std::initializer_list<const char*> places) {
        const std::string carried = game.status().carrying;
        for (const char* place : places) {
            child.tap(game.centreOf(place));
            child.wait(6);
            EXPECT_EQ(game.status().carrying, carried) << place;
            EXPECT_FALSE(game.clip("tibby1").isAt("tense")) << "a miss saddens nobody";
        }
    };
    stories::dinnerUntilTheHiccupsAreCured(child);
    child.awaitBubble("bubbleJ", "fr_donuts");
    // The bubble asks for the donuts, so this tap must leave the hand empty; otherwise the donuts
    // could not be picked next.
    child.tap("cookies");
    child.pick("donuts");
    ASSERT_EQ(game.status().carrying, "Ddonuts");
    refusedBy({"tibby1", "donuts", "btnPause"});
    child.dropOn("jake1.hitJake");

    // Both children's codes are "fr_cookies" in the end; only the open bubble counts.
    child.awaitBubble("bubbleH", "fr_cookies");
    child.pick("cookies");
    refusedBy({"jake1.hitJake"});
    child.dropOn("tibby1");
    child.awaitBubble("bubbleJ", "fr_cookies");
    child.pick("cookies");
    refusedBy({"tibby1"});
}

TEST(DinnerSteps, JakeGrowsSadderEveryThirtyFiveTicks) {
    Driver game({.stage = 16});
    Player child(game);
    stories::dinnerUntilTheHiccupsAreCured(child);
    child.awaitLabel("bubbleJ", "canAct");

    // The bubble's callback started his count: the first step comes on the 36th tick.
    std::string before = "normal";
    int ticks = 36;
    for (const std::string mood : {"tense", "sobbing", "tense"}) {
        game.tick(ticks - 1);
        EXPECT_EQ(game.clip("jake1").label(), before);
        // The mood is checked on the tick before the change and on the change itself, so the count
        // is exact. Each sound has to stop when the other mood begins.
        game.tick();
        EXPECT_EQ(game.clip("jake1").label(), mood);
        EXPECT_EQ(game.isPlaying("JakeTense_WumbleCat"), mood == "tense");
        EXPECT_EQ(game.isPlaying("JakeSob_WumbleCat"), mood == "sobbing");
        before = mood;
        ticks = 35;
    }
    // His waiting must leave her mood alone.
    EXPECT_EQ(game.clip("tibby1").label(), "normal");
}

TEST(DinnerSteps, WhatHasBeenEatenStaysEatenAndNoLoopSoundsOn) {
    Driver game({.stage = 16});
    Player child(game);
    stories::dinnerUntilTheSweetsAreServed(child);
    child.awaitBubble("bubbleR", "fr_clickRoxy");
    child.tap("b2");
    child.awaitLabel("tibby1", "goOutside");
    // Only after her line is over are the dishes and sounds checked, so that nothing of it is
    // still running.
    child.awaitLabel("tibby1", "normal");

    // The look in which each dish must be left; a dish that was reset or hidden by a later step
    // fails.
    const std::pair<const char*, const char*> left[] = {{"bowl2.bowl", "eaten"}, {"bowl3.bowl", "eaten"},
                                                        {"b1", "bones"},         {"b2", "empty"},
                                                        {"b3", "half"},          {"glass1", "empty"}};
    for (const auto& [dish, look] : left) {
        EXPECT_TRUE(game.isShown(dish)) << dish;
        EXPECT_EQ(game.clip(dish).label(), look) << dish;
    }
    for (const char* loop : {"PetEatSound", "DrinkSound", "LaughSound_WumbleCat", "TalkSound_WumbleCat"}) {
        EXPECT_FALSE(game.isPlaying(loop)) << loop;
    }
}

TEST(DinnerSteps, CannotBeBroken) {
    expectUnbreakable(16);
}

}  // namespace
}  // namespace wumble
