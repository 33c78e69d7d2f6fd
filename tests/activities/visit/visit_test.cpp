/*
 * Plays the three visit stages: the milk in stage 13, the guests in stage 17 and the quarrel in
 * stage 18. The Visit tests run whole stories at the pace given as parameter and check coins and
 * stickers. The VisitSteps tests stop a story partway to try early, missed, paused or skipped
 * actions, and several then hand the game to a later story helper to show that it can still be
 * finished. Such helpers take over the state as it is, so the test must leave what they start
 * from.
 */
#include "support/stories/visit.h"

#include "support/stage_checks.h"
#include "support/stories/diary_library.h"
#include "support/stories/dining.h"
#include "support/stories/kitchen.h"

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
    // The game starts without a record, so the story is compared with the balance at its start.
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

    int corner = 0;
    for (const char* sticker : {"st5", "st2", "blank", "st5"}) {
        // The counter is raised before use, so the four stickers belong to allSticker1 to
        // allSticker4; the third corner stays blank. Both diary pages must show the same set.
        const std::string slot = ".pic3.allSticker" + std::to_string(++corner);
        for (const char* page : {"diary.page1", "diary.page2"}) EXPECT_EQ(game.clip(page + slot).label(), sticker);
    }
}

// Tapped while something is carried, to miss every target.
constexpr Point nowhere{400, 8};
// How long the tests give a missed thing to get back to its place.
constexpr int returnTicks = 6;

TEST(VisitSteps, TheLevelGivesFiftyCoinsAndItsReplayServesMilkAgain) {
    Driver game({.stage = 13, .record = {{"numberOfPaws", 100}}});
    Player child(game);
    stories::visitMilk(child);
    stories::kitchen(child);
    // The next story needs its stage to have begun, so the change is awaited here.
    child.awaitStage(17);
    stories::visitGuests(child);
    stories::dinner(child);
    child.awaitStage(18);
    stories::visitQuarrel(child);
    stories::scrapbook(child);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(150));

    // The replay goes on in the game that has just been finished, so a tray left over from the
    // first round would show up in its label.
    child.leaveLevel("btnReplay");
    stories::visitUntilTibbyFetchesMilk(child);
    child.awaitLabel("baby4", "come_in_milk");
    EXPECT_EQ(game.clip("baby4.baby.baby1.tray").label(), "milk");
}

TEST(VisitSteps, TheBallCountsOnlyOnceItsBubbleIsOpen) {
    Driver game({.stage = 13});
    // Too early for the bubble: the ball goes back and h_Dball is still the next step.
    game.tick(4);
    game.tap("ball");
    game.tap(game.centreOf("baby1"));
    game.tick(returnTicks);
    EXPECT_EQ(game.status().next, "h_Dball");
    EXPECT_TRUE(game.isShown("ball"));

    game.tap("book");
    game.tap(game.centreOf("baby1"));
    EXPECT_EQ(game.clip("baby1").label(), "tense") << "the wrong thing is a miss";
}

TEST(VisitSteps, TibbyIsBackAfterTwoSecondsAlsoDuringAPause) {
    Driver game({.stage = 13});
    Player child(game);
    stories::visitUntilTibbyFetchesMilk(child);
    game.tick(5);
    game.tap("btnPause");
    // The pause does not hold Tibby up: 5 + 23 = 28 ticks after leaving he is still away, and two
    // ticks later, at 30, he is back.
    game.tick(23);
    EXPECT_FALSE(game.clip("baby4").isVisible());
    game.tick(2);
    EXPECT_TRUE(game.clip("baby4").isVisible());
}

TEST(VisitSteps, JakeMindsAMiss) {
    Driver game({.stage = 17});
    Player child(game);
    stories::visitUntilJakeHasCome(child);
    // The first miss makes Jake tense and the second makes him sob; a third keeps him sobbing.
    for (const char* mood : {"tense_roxy", "sob_roxy", "sob_roxy"}) {
        child.pick("phone");
        child.tap(nowhere);
        child.wait(returnTicks);
        EXPECT_EQ(game.clip("jake1").label(), mood);
    }
    EXPECT_EQ(game.clip("baby5").label(), "normal");
}

TEST(VisitSteps, WithoutAChoiceThePlainJuiceIsServed) {
    Driver game({.stage = 17});
    Player child(game);
    stories::visitUntilJuiceIsOffered(child);
    // Closes the panel without picking a juice, which must still let the serving go on.
    stories::chooseOnPanel(child, "hitJuice2", "btnClose");
    EXPECT_EQ(game.clip("hand").label(), "pick_treat");

    // Opened again, it shields the room. It closes under the pause screen, which must stay.
    child.followHand();
    child.awaitLabel("foodPannel", "end");
    EXPECT_EQ(game.status().screen, "juicePannel");
    EXPECT_FALSE(game.tapPoint("ball1"));
    game.back();
    game.tap("btnPause");
    game.tick(5);
    EXPECT_EQ(game.status().screen, "pause");
    // The back key ends the pause and must lead to the room, not to the juice panel that closed
    // behind it.
    game.back();
    EXPECT_EQ(game.status().screen, "game");

    child.pick("juice01");
    child.tap(nowhere);
    child.wait(returnTicks);
    EXPECT_TRUE(game.isShown("juice01")) << "a plain glass goes back";
    EXPECT_EQ(game.clip("hand").frame(), 1) << "a tap on Jake would do nothing now";
    EXPECT_EQ(game.clip("juice01.lure").label(), "beckon");
    // The glasses are served in turn, so the second one does not beckon yet.
    EXPECT_EQ(game.clip("juice02.lure").label(), "still");
    stories::visitFromTheJuice(child);
}

TEST(VisitSteps, TheChosenJuiceIsSippedUntilRoxyIsAfterTheTreat) {
    Driver game({.stage = 17});
    Player child(game);
    stories::visitUntilJuiceIsOffered(child);
    stories::chooseOnPanel(child, "hitJuice2", "juice6");
    // The choice is final, so the panel cannot be opened again.
    EXPECT_FALSE(game.tapPoint("hitJuice2"));

    child.pick("juice01");
    child.tap(nowhere);
    child.wait(returnTicks);
    EXPECT_EQ(game.status().carrying, "dragObj") << "a chosen glass stays on the finger";
    child.dropOn("jake3");
    child.carry("juice02", "baby5");
    // A long wait, to show that the sipping does not end by itself; it stops when Roxy is carried
    // over.
    child.wait(100);
    for (const char* glass : {"jake3.jake.glass", "baby5.baby.glass"}) EXPECT_EQ(game.clip(glass).label(), "juice6");
    EXPECT_TRUE(game.isPlaying("DrinkSound"));

    child.carry("roxy1", "hitRoxyNearTB");
    child.awaitLabel("baby5", "laugh11");
    EXPECT_FALSE(game.isPlaying("DrinkSound"));
    for (const char* glass : {"juice01.glass", "juice02.glass"}) EXPECT_EQ(game.clip(glass).label(), "end");
}

TEST(VisitSteps, WithoutAChoiceThePlainFoodIsServedAndJakeStaysWhenRoxyIsTaken) {
    Driver game({.stage = 18});
    Player child(game);
    stories::visitUntilFoodIsOffered(child);
    stories::chooseOnPanel(child, "hitTreat", "btnClose");
    EXPECT_EQ(game.clip("hand").label(), "pick_food");
    stories::visitFromTheFoodUntilRoxyIsMissed(child);
    EXPECT_EQ(game.clip("treat1").label(), "default");

    // Roxy is the one to be brought back, so carrying Jake to her place must leave him where he
    // was. The helper after it needs the story unchanged.
    child.carry("jake2", "hitRoxy2");
    EXPECT_TRUE(game.isShown("jake2"));
    stories::visitFromRoxysReturnUntilTheCamera(child);
}

TEST(VisitSteps, ThePhotoShieldsTheRoomAndItsArrowComesWithTheFirstSticker) {
    Driver game({.stage = 18});
    Player child(game);
    stories::visitUntilTheCamera(child);

    // The phone, picked up during the flash, finds its way back under the photo.
    child.tap("camMC");
    child.pick("phone");
    child.awaitHand("sticker");
    // The phone has been on the finger since the flash, and this tap lets it go.
    child.tap(nowhere);
    child.wait(returnTicks);
    EXPECT_TRUE(game.isShown("phone"));
    // The phone is back and shown, but the photo lies over the room, so it offers no point to tap.
    EXPECT_FALSE(game.tapPoint("phone"));
    EXPECT_FALSE(game.tapPoint("photo.btnPlayPhoto"));

    child.pick("photo.st3");
    child.tap(game.centreOf("photo.pic1.window"));
    // The middle of the photo is not the sticker's place, so the sticker stays on the finger and
    // can be dropped again.
    EXPECT_EQ(game.status().carrying, "Dstickers");
    child.dropOn("photo.pic1.hitSt3");
    child.wait(8);
    // Before the first sticker the arrow could not be tapped; now it glows.
    EXPECT_TRUE(game.clip("photo.btnPlayPhoto").hasGlow());
}

TEST(VisitSteps, CannotBeBroken) {
    for (const int stage : {13, 17, 18}) expectUnbreakable(stage);
}

}  // namespace
}  // namespace wumble
