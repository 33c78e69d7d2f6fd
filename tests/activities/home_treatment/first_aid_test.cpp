/*
 * Plays stage 4, where tools are carried from a tray to the hurt kitten until each has its check
 * mark. The first tray holds tweezer, thermometer, cream and band-aids, the second brush, bandage,
 * cotton ball and towel; tool() and checkMark() take the slot from 1 to 4. Most story helpers work
 * one tool to its end and may be called in any order within a tray, but the second tray comes only
 * after the first is done. The step tests try orders, interruptions and misses that the full run
 * does not meet.
 */
#include "support/stories/first_aid.h"

#include <set>

#include "support/stage_checks.h"

namespace wumble {
namespace {

using namespace stories::first_aid;

using FirstAid = PlayThrough;
AT_BOTH_PACES(FirstAid);

TEST_P(FirstAid, LeadsToPlaytimeWithTenUnsavedCoins) {
    Driver game({.stage = 4, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage04"));
    stories::firstAid(child);
    EXPECT_EQ(game.status().coins, 160);
    // The ten coins are in the status, 150 + 10 = 160, while the record still holds the old sum.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(150));
}

TEST(FirstAidSteps, TheToolsWorkBackwardsAndTheTreatMayBeFedBySpoon) {
    Driver game({.stage = 4});
    // Both trays are worked from slot 4 down to slot 1, which shows that no tool relies on the one
    // before it in the tray.
    Player child(game, Pace::brisk, "stage04-backwards");
    awaitTray(child, "tweezer");
    bandAids(child, "bandAid06");
    cream(child);
    thermometerUntilTheTreatIsEaten(child, "biscuit06");
    child.awaitBubble("hintH", "h_Dthermometer");
    child.carry(tool(2, "thermometer"), "hitMouth");
    child.awaitLabel("wumble", "thermometer");
    // The reading is complete after 17 ticks, and the check mark comes one tick later.
    child.wait(17);
    EXPECT_EQ(game.clip("thermometer1.thermometer.thermoText").text(), "82");
    child.wait(1);
    EXPECT_TRUE(game.clip(checkMark(2)).isAt("check"));
    tweezer(child);

    awaitTray(child, "brush");
    towel(child);
    cottonBall(child);
    bandage(child);
    brush(child);
    child.awaitLabel("wumble", "laugh");
    // A new pose brings its own clips, so a hurt that was already treated could show again.
    // Everything inside the kitten is searched by the start of its name; things elsewhere on the
    // stage do not count.
    for (const Clip& object : game.tree()) {
        if (!object.isWithin(game.clip("wumble"))) continue;
        for (const char* hurt : {"thorn", "cut", "scratch", "leaf", "dirt", "wound"}) {
            EXPECT_FALSE(object.name().starts_with(hurt)) << object.path() << " is back in a new pose";
        }
    }
    EXPECT_EQ(game.clip("wumble.wumble1.rightPaw.bandage").frame(), 2);
    // The coins come with the 40th tick, not before.
    child.wait(39);
    EXPECT_EQ(game.status().coins, 0);
    child.wait(1);
    EXPECT_EQ(game.status().coins, 10);
    EXPECT_FALSE(game.isPlaying("LaughSound_WumbleCat"));
}

TEST(FirstAidSteps, TheBowlTakesThreeSpoonfulsAndAnEmptySpoonFeedsNothing) {
    Driver game({.stage = 4});
    Player child(game);
    chooseTreat(child, "biscuit06");
    child.pick("plate.plate1.biscuit");
    // Each round feeds one spoonful, tries the empty spoon on the mouth, which must leave her
    // normal, and fills it again by following the hand. The third spoonful comes after the loop
    // and moves the next code on from the treat to the thermometer.
    for (int spoonful = 1; spoonful <= 2; ++spoonful) {
        child.dropOn("hitMouth");
        child.awaitHand("pick_cream");
        child.dropOn("hitMouth");
        EXPECT_EQ(game.clip("wumble").label(), "normal");
        child.followHand();
    }
    EXPECT_EQ(game.status().next, "h_Dtreat2");
    child.dropOn("hitMouth");
    EXPECT_EQ(game.status().next, "h_Dthermometer");
}

TEST(FirstAidSteps, AQuickSecondThermometerLeavesNoBubbleBehind) {
    Driver game({.stage = 4});
    Player child(game);
    thermometerUntilTheTreatIsEaten(child, "biscuit03");
    // Picked without waiting for its bubble, unlike in the backwards run.
    child.pick(tool(2, "thermometer"));
    child.followHand();
    child.awaitLabel(checkMark(2), "check");
    tweezer(child);  // A request left over would ask the bubble for a picture that it lacks.
}

TEST(FirstAidSteps, TheBandAidsLockTheOtherToolsAndComeOffOnlyWhenAllAreOn) {
    Driver game({.stage = 4});
    Player child(game);
    chooseBandAid(child, "bandAid03");
    // The first of three; the two calls of stickBandAid further down put on the others.
    child.carry(tool(4, "bandAid"), "wumble.wumble1.body.scratch2");
    child.wait(10);
    // Until all three are on, neither another tool nor a band-aid that already sticks can be
    // picked up.
    for (const std::string& path :
         {tool(1, "tweezer"), tool(3, "cream"), std::string("wumble.wumble1.body.bandAid2")}) {
        child.tap(path);
        EXPECT_EQ(game.status().carrying, "") << path;
    }
    EXPECT_EQ(game.clip("wumble.wumble1.body.bandAid2").label(), "bandAid03");
    EXPECT_TRUE(game.clip("toolsPopup.icon4").isPlaying()) << "nothing else asks for the next band-aid";
    EXPECT_FALSE(game.clip("toolsPopup.icon3").isPlaying());
    stickBandAid(child);
    stickBandAid(child);
    child.tap(tool(4, "bandAid"));
    EXPECT_EQ(game.status().carrying, "");
    // Peeling them off is what frees the tray, so the cream can be taken right after it.
    peelBandAids(child);
    child.pick(tool(3, "cream"));
}

TEST(FirstAidSteps, APanelThatClosesUnderThePauseScreenLeavesTheGamePaused) {
    Driver game({.stage = 4});
    Player child(game);
    choose(child, 4, "bandAid");
    // This comes while the panel is still opening and must be ignored. The next one closes it, and
    // the pause is tapped while it closes.
    game.back();
    child.awaitLabel("bandAidOption", "bandAidStop2");
    EXPECT_EQ(game.status().screen, "toysPannel") << "the back key waits for the panel to open";
    game.back();
    child.tap("btnPause");
    child.wait(10);
    EXPECT_EQ(game.status().screen, "pause");
    game.back();
    EXPECT_EQ(game.status().screen, "game");
    chooseBandAid(child, "bandAid01");  // Nothing was chosen, so it opens again.
}

TEST(FirstAidSteps, TibbyAndTheKittenMindTheWait) {
    Driver game({.stage = 4});
    Player child(game);
    awaitTray(child, "tweezer");
    child.wait(50);
    EXPECT_EQ(game.clip("wumble").label(), "sad");
    child.wait(1);
    EXPECT_EQ(game.clip("wumble").label(), "sob");

    // With a tool in hand the wait is counted afresh, and it is Tibby who speaks.
    child.pick(tool(3, "cream"));
    // This follows the live clip, so each label() below reads the present label and not the one
    // from here.
    const Clip tibby = game.clip("baby.baby1");
    child.wait(50);
    EXPECT_EQ(tibby.label(), "normal");
    child.wait(1);
    const std::string firstLine = tibby.label();
    child.awaitLabel("baby.baby1", "normal");
    child.wait(51);
    // Either line may come first. Comparing sets demands that both were said and that the second
    // was not a repeat.
    EXPECT_EQ((std::set{firstLine, tibby.label()}), (std::set<std::string>{"be_quick", "cmon_help_kitty"}));
}

TEST(FirstAidSteps, TheSorePawCriesOnceWheneverItIsTouchedAndCanStillBeWrapped) {
    // After 40 ticks an idle line is about to be due.
    for (const int ticksHeld : {0, 40}) {
        Driver game({.stage = 4});
        Player child(game, Pace::brisk, ticksHeld == 0 ? "stage04-sore-paw" : "");
        firstPanel(child);
        child.pick(tool(2, "bandage"));
        child.wait(ticksHeld);
        const Point paw = game.centreOf("wumble.wumble1.rightPaw.jakhma");
        game.move(paw);
        EXPECT_TRUE(game.isPlaying("CatShaking_WumbleCat"));
        child.awaitLabel("baby.baby1", "plz_dnt_cry");
        child.awaitLabel("baby.baby1", "tensed_look_wumble");
        EXPECT_FALSE(game.isPlaying("CatShaking_WumbleCat"));

        // A small move over the paw keeps the bandage in hand; the tap after it opens the
        // close-up.
        game.move({paw.x + 2, paw.y});
        EXPECT_EQ(game.status().carrying, "Dbandage");
        child.tap(paw);
        child.awaitHand("pick_bandage1");
        child.tap("pawZoom.zoom1.pawClose");
        child.awaitLabel("pawZoom", "pawStop1");
        // Frame 1 is the bare paw, and a finished wrapping shows frame 2. Leaving half way must
        // therefore not count as done, and the tool has to work again.
        EXPECT_EQ(game.clip("wumble.wumble1.rightPaw.bandage").frame(), 1);

        child.carry(tool(2, "bandage"), "hitBandage");
        child.awaitHand("pick_bandage1");
        child.pick("pawZoom.zoom1.bandage1");
        child.tap(paw);  // Over the paw beneath the close-up, too.
        child.awaitLabel(checkMark(2), "check");
    }
}

TEST(FirstAidSteps, LeavesThatFallTogetherEndTheBrushOnce) {
    Driver game({.stage = 4});
    Player child(game);
    firstPanel(child);
    child.pick(tool(1, "brush"));
    // The leaves are touched without a wait between them, except for two ticks before the ninth,
    // so their falls overlap and several are still under way when the last is brushed off.
    for (int leaf = 1; leaf <= 9; ++leaf) {
        if (leaf == 9) child.wait(2);
        game.move(game.centreOf("leaf" + std::to_string(leaf)));
    }
    child.awaitLabel(checkMark(1), "check");
    child.pick(tool(4, "towel"));
    child.wait(5);
    // If the brush ended a second time, it would disturb the tool picked after it; the towel must
    // stay in hand and the dirt must glow for it.
    EXPECT_EQ(game.status().carrying, "Dtowel");
    EXPECT_TRUE(game.clip("wumble.wumble1.body.dirt4").hasGlow());
}

TEST(FirstAidSteps, ABandageThatFliesBackTouchesNothing) {
    Driver game({.stage = 4});
    Player child(game);
    firstPanel(child);
    child.pick(tool(2, "bandage"));
    child.dropOn("hitDustbin");
    // The bandage is on its way back to the tray, so moving over the sore paw must not make her
    // cry as it does when the bandage is held.
    game.move(game.centreOf("wumble.wumble1.rightPaw.jakhma"));
    EXPECT_EQ(game.clip("wumble").label(), "normal");
}

TEST(FirstAidSteps, TheToolAfterAHaltingRubOfTheGrazeGetsItsHand) {
    Driver game({.stage = 4});
    Player child(game);
    firstPanel(child);
    child.pick(tool(3, "cottonBall"));
    // Touches the graze once and then stops until the hand shows the rubbing, before the cleaning
    // is finished.
    game.move(nextHurt(child));
    child.awaitHand("show_wound1");
    cleanGraze(child);
    child.pick(tool(1, "brush"));
    child.wait(2);
    EXPECT_TRUE(game.clip("hand").labelContains("show_leaf"));
}

TEST(FirstAidSteps, CannotBeBroken) {
    expectUnbreakable(4);
}

}  // namespace
}  // namespace wumble
