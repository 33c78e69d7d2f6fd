/*
 * Plays the bath of stage 11 with a Driver, which runs the game tick by tick, and a Player, which
 * acts as the child. One run at each pace goes from start to finish and checks the hand-over to
 * stage 12. The step tests use the shared story helpers to reach a certain moment and then leave
 * the expected path. Each helper goes on from where the one before it stopped, so their order
 * within a test matters. Every test builds its own Driver, so nothing is carried from one test to
 * the next.
 */
#include "support/stories/bath.h"

#include "support/stage_checks.h"

namespace wumble {
namespace {

// A drop here is a miss: it lies near the top edge, where neither the soap nor the toy is
// accepted.
constexpr Point nowhere{400, 8};

using Bath = PlayThrough;
AT_BOTH_PACES(Bath);

TEST_P(Bath, LeadsToTheDressUpWithTenCoins) {
    Driver game({.stage = 11});
    // Taken from the running game because no record is given, so the test checks the gain of ten
    // and not a fixed total.
    const int coins = game.status().coins;
    Player child(game, GetParam(), filmName("stage11"));
    stories::bath(child);
    EXPECT_EQ(game.status().stage, 12);
    EXPECT_EQ(game.status().coins, coins + 10);
}

TEST(BathSteps, TheBiscuitPanelMayBeLeftWithoutAChoice) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilThePlateComes(child);
    // The panel's own button and the back action must have the same result. Each round opens the
    // panel afresh and waits for the hand to return to the treat, which shows that leaving without
    // a choice offers it again.
    const std::function<void()> waysOut[] = {[&] { child.tap("bZoom.biscuitOpt1.bClose"); }, [&] { game.back(); }};
    for (const auto& leave : waysOut) {
        child.followHand();
        child.awaitLabel("bZoom", "biscuitStop2");
        EXPECT_EQ(game.status().screen, "cakePannel");
        leave();
        child.awaitHand("pick_treat1");
        EXPECT_EQ(game.status().screen, "game");
    }

    // The panel closes under the pause screen, which must stay up and then return to the game.
    child.followHand();
    child.awaitLabel("bZoom", "biscuitStop2");
    child.tap("bZoom.biscuitOpt1.b6");
    child.tap("btnPause");
    child.wait(10);
    EXPECT_EQ(game.status().screen, "pause");
    game.back();
    EXPECT_EQ(game.status().screen, "game");
    // The choice made before the pause must outlive it: what comes off the plate still shows b6.
    child.pick("plate.hitPlate");
    EXPECT_EQ(game.clip("dragObj").label(), "b6");
}

TEST(BathSteps, ThePawsCloseUpCannotBeLeftHalfWay) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilThePawsShow(child);
    stories::bathScrubbing(child);
    // During the second paw's sparkle, where the close button of the stuck brush's close-up would be.
    child.tap(Point{704, 132});
    // The hand for the shower comes next, so the stray tap neither closed the close-up nor stopped
    // the scene.
    child.awaitHand("click_fr_shower1");
}

TEST(BathSteps, TheSoapGoesBackOnlyBeforeItsFirstDropAndEachSpotTakesOne) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilThePawsShow(child);
    stories::bathScrubbing(child);
    child.awaitHand("click_fr_shower1");
    child.followHand();
    child.awaitBubble("hintH", "fr_shampoo");

    game.tap(game.centreOf("hairDryer"));
    EXPECT_EQ(game.status().carrying, "") << "no tool out of turn";
    child.pick("liquidSoap");
    EXPECT_TRUE(game.isShown("soap1"));
    child.tap(nowhere);
    child.wait(6);
    EXPECT_EQ(game.clip("baby").label(), "tense");
    EXPECT_FALSE(game.isShown("soap1"));

    child.carry("liquidSoap", "hitSoap1");
    child.wait(12);
    // One drop has now landed on hitSoap1. Six ticks were enough above for the soap to go back, so
    // if it is still in hand after them, both the miss and the second drop on a used spot were
    // refused.
    for (const Point miss : {nowhere, game.centreOf("hitSoap1")}) {
        child.tap(miss);
        child.wait(6);
        EXPECT_EQ(game.status().carrying, "dragObj");
    }
}

TEST(BathSteps, OnlyFoamThatStillNeedsRubbingIsMarked) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilThePawsShow(child);
    stories::bathScrubbing(child);
    EXPECT_FALSE(game.isShown("bathtub.bubble4.mark"));
    stories::bathSoaping(child);
    child.rub("bathtub.bubble3.mark", [&] { return !game.find("bathtub.bubble3.mark"); });
    EXPECT_TRUE(game.clip("bathtub.bubble3.b1").isAt("appeared"));
    EXPECT_TRUE(game.isShown("bathtub.bubble4.mark"));
}

TEST(BathSteps, TheStuckBrushsCloseUpCanBeLeftAndOpenedAgain) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilTheBrushSticks(child);
    // Opens the close-up and makes the first of the two pulls, so that it is left half way.
    for (const char* gesture : {"click_wumble", "click_comb1"}) {
        child.awaitHand(gesture);
        child.followHand();
    }
    child.awaitHand("click_comb2");
    child.tap("wumbleZoom.f1.BtnZoomClose");
    child.awaitHand("click_wumble");
    EXPECT_EQ(game.clip(stories::kittenInTub).label(), "hairBrush_tense");
    EXPECT_FALSE(game.isShown("hairBrush"));

    // It takes both pulls again.
    stories::bathBrushingAndPowder(child);
}

TEST(BathSteps, AMissedToyBeckonsAgainAndTheHandLeavesTheKitten) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilTheBrushSticks(child);
    stories::bathBrushingAndPowder(child);
    child.awaitBubble("hintH", "fr_nailCutter1");
    child.carry("nailCutter", stories::kittenInTub);
    child.awaitBubble("hintH", "h_Dtoy");
    EXPECT_EQ(game.clip("nailCutter.look").label(), "still");

    // The first miss makes her tense, the second makes her sob, and a third leaves her sobbing.
    // Picking the toy in each round also proves that it came back.
    for (const char* mood : {"tense", "sob", "sob"}) {
        child.pick("toy");
        child.tap(nowhere);
        child.wait(6);
        EXPECT_EQ(game.clip("baby").label(), mood);
        EXPECT_EQ(game.clip("hand").frame(), 1);
        EXPECT_EQ(game.clip("toy.look").label(), "beckon");
    }
}

TEST(BathSteps, TheGiftShakesAndRestsUntilItIsTapped) {
    Driver game({.stage = 11});
    Player child(game);
    stories::bathUntilTheBrushSticks(child);
    stories::bathBrushingAndPowder(child);
    stories::bathNails(child);

    // Frame 1 is the box at rest; any later frame counts as shaking.
    const auto shakes = [&] { return game.find("giftBox.box").frame() > 1; };
    ASSERT_TRUE(game.tickUntil(shakes));
    ASSERT_TRUE(game.tickUntil([&] { return !shakes(); }, 12));
    // Once at rest, the box must stay still for 18 ticks and shake again within the next two. This
    // catches a rest that is too short as well as one that is too long.
    EXPECT_FALSE(game.tickUntil(shakes, 18));
    ASSERT_TRUE(game.tickUntil(shakes, 2));

    child.tap("giftBox");
    // For 39 ticks neither another shake nor the reward may show, and the tick after them must
    // bring the paw with its text.
    EXPECT_FALSE(game.tickUntil([&] { return shakes() || game.find("blankMC.pawMC"); }, 39));
    game.tick();
    EXPECT_EQ(game.clip("blankMC.pawMC.aTxtBox").label(), "awesome");
    EXPECT_FALSE(game.isPlaying("ObjShakeSound"));
}

TEST(BathSteps, CannotBeBroken) {
    expectUnbreakable(11);
}

}  // namespace
}  // namespace wumble
