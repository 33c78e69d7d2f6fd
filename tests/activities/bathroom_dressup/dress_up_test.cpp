/*
 * Plays stage 12, where the kitten gets her wig first and the bows follow once the arrow is
 * tapped. The full run checks what both cats wear at the end and what is saved. The step tests
 * start where the arrow shows, and look at missed drops, the length of a laugh and what a change
 * of pose does to the bow.
 */
#include "support/stories/dress_up.h"

#include "support/stage_checks.h"

namespace wumble {
namespace {

using DressUp = PlayThrough;
AT_BOTH_PACES(DressUp);

TEST_P(DressUp, EndsTheFourthLevelWithBothCatsDressed) {
    Driver game({.stage = 12, .record = {{"numberOfPaws", 230}}});
    Player child(game, GetParam(), filmName("stage12"));
    stories::dressUp(child);

    EXPECT_EQ(game.clip("wumble.wumble2.face").label(), "wig2");
    EXPECT_EQ(game.clip("wumble.wumble2.face.bow").label(), "bow2");
    EXPECT_EQ(game.clip("katy.katy2.face.bow").label(), "bow6");
    EXPECT_EQ(game.clip("levelUp.scoreBox.bonusScore").text(), "1000");
    // The stage adds 20 to the 230 coins of the record, and they are saved while the level-up is
    // still showing.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(250));
}

TEST(DressUpSteps, AMissedWigGlidesBackAndOnlyTheWornOneIsMissing) {
    Driver game({.stage = 12});
    Player child(game);
    stories::dressUpUntilTheArrowShows(child);
    child.wait(30);
    EXPECT_TRUE(game.clip("btnArrow").hasGlow());

    child.pick("wigMC.wig2");
    EXPECT_FALSE(game.clip("btnArrow").hasGlow());
    // With a wig in hand the arrow is just another wrong place, so this tap counts as a miss and
    // does not lead on to the bows.
    child.tap("btnArrow");
    EXPECT_EQ(game.clip("baby").label(), "tense");
    EXPECT_TRUE(game.isPlaying("DropSound_WumbleCat"));
    child.wait(4);
    child.tap("wigMC.wig3");
    EXPECT_EQ(game.clip("dragObj").label(), "wig2") << "taps do nothing while it is on its way";
    EXPECT_NEAR(game.clip("dragObj").x(), 449, 10);
    child.wait(1);
    EXPECT_EQ(game.status().carrying, "");

    child.carry("wigMC.wig2", "wumble");
    // The worn wig has no point to tap, while the other two can be taken again.
    EXPECT_TRUE(game.tapPoint("wigMC.wig1"));
    EXPECT_FALSE(game.tapPoint("wigMC.wig2"));
    EXPECT_TRUE(game.tapPoint("wigMC.wig3"));
}

TEST(DressUpSteps, ALaterWigsLaughIsNotLengthenedAndEndsWithTheBows) {
    Driver game({.stage = 12});
    Player child(game);
    stories::dressUpUntilTheArrowShows(child);
    // Taps through the Driver, so that the Player's pace does not blur the tick counts below.
    const auto wear = [&](const char* wig) {
        game.tap(game.centreOf(wig));
        game.tap(game.centreOf("wumble"));
    };
    wear("wigMC.wig2");
    game.tick(20);
    wear("wigMC.wig3");
    // The second wig comes 20 ticks into the laugh. The laugh lasts 14 more and ends on the next,
    // 35 after the first wig, so it did not start over.
    game.tick(14);
    EXPECT_EQ(game.clip("baby").label(), "laugh1001");
    game.tick();
    EXPECT_EQ(game.clip("baby").label(), "normal");

    // What is left of a laugh that the bows cut short must not stop Katy's jealous leap.
    wear("wigMC.wig1");
    child.tap("btnArrow");
    child.awaitBubble("hintH", "fr_bow1");
    EXPECT_EQ(game.clip("katy").label(), "normal");
    wear("bowMC.bow1");
    child.awaitBubble("hintH", "fr_bow2");
}

TEST(DressUpSteps, TheKittenKeepsHerBowWhileSheIsSad) {
    Driver game({.stage = 12});
    Player child(game);
    EXPECT_EQ(game.clip("wumble.wumble2.face.bow").label(), "none");
    stories::dressUpUntilTheArrowShows(child);
    child.tap("btnArrow");
    child.awaitBubble("hintH", "fr_bow1");
    child.carry("bowMC.bow4", "wumble");
    child.awaitLabel("wumble", "tense1");
    // Her bow sits inside the clip that changes pose, so the new pose must show the same bow
    // again.
    EXPECT_EQ(game.clip("wumble.wumble2.face.bow").label(), "bow4");
}

TEST(DressUpSteps, CannotBeBroken) {
    expectUnbreakable(12);
}

}  // namespace
}  // namespace wumble
