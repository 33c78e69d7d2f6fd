/*
 * Plays stage 2, the end of the first level. The full run checks score, coins and saving, and the
 * step tests count ticks to pin down the waiting moods, the hint bubbles and the moment when the
 * level-up buttons begin to work. Several of them read the game's next code or an open bubble
 * first, so that counting starts from an event in the game.
 */
#include "support/stage_checks.h"
#include "support/stories/diary_library.h"

namespace wumble {
namespace {

using Street = PlayThrough;
AT_BOTH_PACES(Street);

// When the child dawdles, six steps score 4 and two score 10, so 24 + 20 = 44. Without any wait,
// eight tens make 80.
TEST_P(Street, EndsTheFirstLevelWithTenCoins) {
    Driver game({.stage = 2, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage02"));
    stories::street(child);

    // A step for which somebody had to wait scores 4 instead of 10; at two of the eight nobody waits.
    EXPECT_EQ(game.clip("levelUp.scoreBox.levelScore").text(), dawdles() ? "44" : "80");
    EXPECT_EQ(game.clip("levelUp.scoreBox.bonusScore").text(), "1000");
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(160));
    EXPECT_FALSE(game.isPlaying("CityAmb_WumbleCat"));
    child.leaveLevel();
    child.wait(2);
    EXPECT_EQ(game.status().stage, 0);
    EXPECT_EQ(game.status().coins, 160);
}

TEST(StreetSteps, TibbyGrowsSadderEveryFiftyTicksButNotDuringAPause) {
    Driver game({.stage = 2});
    ASSERT_TRUE(game.tickUntil([&] { return game.status().next == "fr_seaSaw"; }));
    game.tap("btnPause");
    // 300 ticks would be enough for six changes of mood. If any of them counted, the first check
    // below would not find her normal.
    game.tick(300);
    game.back();

    // The clip that set the code started her count, so the first step comes on the 51st tick.
    std::string before = "normal";
    int ticks = 51;
    for (const std::string mood : {"watch", "tense", "sob", "tense", "sob"}) {
        // Looks at the last tick before the change and at the change itself, so a mood that comes
        // one tick early or late fails.
        game.tick(ticks - 1);
        EXPECT_EQ(game.clip("baby11").label(), before);
        game.tick();
        EXPECT_EQ(game.clip("baby11").label(), mood);
        EXPECT_EQ(game.isPlaying("SobSound_WumbleCat"), mood == "sob");
        before = mood;
        ticks = 50;
    }

    game.tap("hitPickBoth");
    // Picking her up must also end the sob she was in.
    game.tick();
    EXPECT_FALSE(game.isPlaying("SobSound_WumbleCat"));
    game.tap("btnPause");
    EXPECT_EQ(game.status().screen, "game") << "no pause while something is carried";
    EXPECT_EQ(game.status().carrying, "Dboth");
}

TEST(StreetSteps, TheKneelingPoseLeavesNeitherABubbleNorACountBehind) {
    // Dropped during the pose's second pass, and after it has asked for its bubble again.
    for (const int ticksKneeling : {12, 30}) {
        Driver game({.stage = 2});
        Player child(game);
        stories::streetUntilTheFightIsOver(child);
        child.awaitBubble("hintH", "h_baby1");
        child.tap("baby1");
        child.wait(ticksKneeling);
        child.pick("wumble1");
        child.tap(game.centreOf("baby2"));

        child.wait(25);
        EXPECT_EQ(game.clip("hintH").frame(), 1) << "the bubble waits for her line";
        child.awaitBubble("hintH", "h_baby2");
        child.tap("baby2");
        child.awaitLabel("baby2.wumble", "angry");
        child.awaitLabel("levelUp", "endL");
        // A request left over from the kneeling pose would have filled the bubble again by now;
        // frame 1 means that it is empty.
        EXPECT_EQ(game.clip("hintH").frame(), 1);
    }
}

TEST(StreetSteps, TheLevelUpButtonsWaitForTheKitten) {
    const struct {
        const char* button;
        const char* screen;
        int stage;
    } cases[] = {{"btnReplay", "game", 1}, {"btnHome", "menu", 0}};
    for (const auto& c : cases) {
        Driver game({.stage = 2});
        Player child(game);
        stories::street(child);
        // Both taps come too early and must change nothing. The same button is used again by
        // leaveLevel, and then it has to work.
        child.tap("levelUp.scoreBox.btnNext");
        child.tap(std::string("levelUp.scoreBox.") + c.button);
        EXPECT_EQ(game.status().stage, 2);

        child.leaveLevel(c.button);
        EXPECT_EQ(game.status().screen, c.screen);
        EXPECT_EQ(game.status().stage, c.stage);
        // The game starts without a record, so these ten coins are the level's reward, paid once
        // although the button was tapped twice.
        EXPECT_EQ(game.status().coins, 10);
    }
}

TEST(StreetSteps, CannotBeBroken) {
    expectUnbreakable(2);
}

}  // namespace
}  // namespace wumble
