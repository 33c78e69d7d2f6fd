/*
 * Plays the two examination-room stages of the pet hospital: the examination in stage 7 and the
 * discharge in stage 9. Whole stories run at the pace given as parameter and check coins, saved
 * record and chosen balloon. The step tests use story helpers to reach the masks, the hammer or
 * the goodies panel and then try hurried, misplaced or withdrawn actions. A game keeps its
 * progress between helpers, so they have to be called in the order of the story.
 */
#include "support/stage_checks.h"
#include "support/stories/pet_hospital_examination.h"

namespace wumble {
namespace {

using Examination = PlayThrough;
AT_BOTH_PACES(Examination);

TEST_P(Examination, LeadsToTheTreatmentWithTenUnsavedCoins) {
    Driver game({.stage = 7, .record = {{"numberOfPaws", 150}}});
    Player child(game, GetParam(), filmName("stage07"));
    stories::examination(child);

    EXPECT_EQ(game.status().coins, 160);
    // The ten coins exist in the running game alone at this point, 160 against a saved 150,
    // because saving waits for the discharge.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(150));
    EXPECT_FALSE(game.isPlaying("SobSound_WumbleCat"));
}

TEST_P(Examination, TheDischargeSavesTwentyCoinsAndTheBalloon) {
    Driver game({.stage = 9});
    Player child(game, GetParam(), filmName("stage09"));
    stories::discharge(child, "goodie4");

    EXPECT_EQ(game.clip("mom1.mom1.goodies").label(), "goodie4");
    EXPECT_EQ(game.clip("levelUp.scoreBox.levelScore").text(), "0");
    // The game starts without a record, so the saved 20 is the pay of this stage alone.
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(20));
    EXPECT_EQ(game.savedRecord().at("wumbleGoodies"), Store::Value(std::string("goodie4")));
    EXPECT_EQ(game.savedRecord().at("isLevel3Played"), Store::Value(true));
    child.leaveLevel("btnReplay");
    // The level begins with the examination, so a replay goes back to stage 7 and not to the
    // discharge just played.
    EXPECT_EQ(game.status().stage, 7);
}

TEST(ExaminationSteps, AQuickSecondMaskStillBringsTheReward) {
    // The second mask is dropped after a delay of 0 to 5 ticks and before the doctor's normal_mask
    // label has been awaited. Whatever the delay, the ten coins must arrive while stage 7 is still
    // running.
    for (int ticks = 0; ticks < 6; ++ticks) {
        Driver game({.stage = 7});
        Player child(game);
        stories::examinationUntilTheMasksAreWanted(child);
        child.carry("maskN", "doctor");
        child.awaitLabel("hintD", "canAct");
        child.pick("maskD");
        child.wait(ticks);
        child.tap(game.centreOf("nurse"));

        child.awaitLabel("doctor", "normal_mask");
        EXPECT_EQ(game.status().stage, 7);
        EXPECT_EQ(game.status().coins, 10);
    }
}

TEST(ExaminationSteps, AMissedPropGoesBackAndWorriesWhoeverAskedForIt) {
    Driver game({.stage = 7});
    Player child(game);
    stories::examinationUntilTheHammerIsWanted(child);
    child.pick("hammer");
    // The hammer is meant for the doctor, so the nurse is a wrong target. It is the doctor who
    // turns tense, and the hand asks for the hammer again.
    child.tap(game.centreOf("nurse"));
    child.wait(6);
    EXPECT_EQ(game.clip("doctor").label(), "tense");
    EXPECT_TRUE(game.isShown("hammer"));
    EXPECT_EQ(game.clip("hand").label(), "pick_hammer");
}

TEST(ExaminationSteps, TheSecondMaskIsTheNursesAlone) {
    Driver game({.stage = 7});
    Player child(game);
    stories::examinationUntilTheMasksAreWanted(child);
    child.carry("maskN", "doctor");
    child.awaitBubble("hintD", "n_DmaskN");
    // The doctor already has his mask, so this is a miss: the mask goes back, the waiting nurse
    // turns tense and the doctor's label stays as it was.
    child.carry("maskD", "doctor");
    child.wait(6);
    EXPECT_TRUE(game.isShown("maskD"));
    EXPECT_EQ(game.clip("nurse").label(), "tense_pad");
    EXPECT_EQ(game.clip("doctor").label(), "normal_mask");
}

TEST(ExaminationSteps, TheGoodiesCanBeClosedAndOpenedAgainUntilOneIsChosen) {
    Driver game({.stage = 9});
    Player child(game);
    stories::dischargeUntilTheNurseHasLeft(child);
    stories::handOverTheSleepingKitten(child);

    const std::function<void()> waysToClose[] = {
        [&] { child.tap("balloonOpt.ballonOpt1.balloonOpt2.goodiesClose"); },
        [&] { game.back(); },
        [&] {
            // The panel finishes closing under the pause screen.
            game.back();
            child.tap("btnPause");
            child.wait(10);
            EXPECT_EQ(game.status().screen, "pause");
            game.back();
        },
    };
    for (const auto& close : waysToClose) {
        stories::openTheGoodies(child);
        EXPECT_EQ(game.status().screen, "balloonPannel");
        close();
        // The next way to close needs the balloon to be on offer again, so each pass waits until
        // the hand points at it.
        child.awaitHand("pick_balloon");
        EXPECT_EQ(game.status().screen, "game");
        EXPECT_EQ(game.status().next, "n_balloon");
    }

    stories::openTheGoodies(child);
    child.tap("balloonOpt.ballonOpt1.balloonOpt2.goodie5");
    child.awaitBubble("hintD", "n_Dballoon");
    child.awaitLabel("nurse", "tense_balloon");
    // The choice has to follow the balloon through several clips: the nurse, the bubble and, once
    // picked up, the dragged object all show goodie5.
    EXPECT_EQ(game.clip("nurse.nurse1.goodies").label(), "goodie5");
    EXPECT_EQ(game.clip("hintD.hint.thing.goodies").label(), "goodie5");
    child.pick("balloon");
    EXPECT_EQ(game.clip("dragObj.goodies").label(), "goodie5");
    child.dropOn("mom1");
    EXPECT_FALSE(game.tapPoint("btnPause")) << "the goodbye cannot be paused";
}

TEST(ExaminationSteps, MoodsAndLaughsLastTheirTicks) {
    const auto ticksAt = [](Driver& game, const char* figure, const char* label) {
        // The count also ends when levelUp leaves frame 1, so a label that is still set when the
        // level-up begins is not counted any further.
        const auto shows = [&] { return game.clip(figure).isAt(label) && game.clip("levelUp").frame() == 1; };
        EXPECT_TRUE(game.tickUntil(shows));
        int ticks = 0;
        // Counting starts on the first tick that shows the label, so the result is how long it
        // lasts. The patience limit ends the loop if the label never goes away.
        for (; shows() && ticks < Driver::patience; ++ticks) game.tick();
        return ticks;
    };

    Driver checkUp({.stage = 7});
    EXPECT_EQ(ticksAt(checkUp, "baby1", "sob_wumble_sleep"), 40);
    // The sobbing sound must end together with the sobbing label.
    EXPECT_FALSE(checkUp.isPlaying("SobSound_WumbleCat"));

    Driver discharge({.stage = 9});
    Player child(discharge);
    stories::dischargeUntilTheNurseHasLeft(child);
    // Measured before the kitten is handed over, since ticksAt can only run the game forward to a
    // label that is still to come.
    EXPECT_EQ(ticksAt(discharge, "baby1", "laugh_doc"), 20);
    stories::handOverTheSleepingKitten(child);
    stories::openTheGoodies(child);
    stories::chooseTheBalloonForMom(child, "goodie1");
    EXPECT_EQ(ticksAt(discharge, "baby1", "end_laugh"), 40);
}

TEST(ExaminationSteps, CannotBeBroken) {
    expectUnbreakable(7);
    expectUnbreakable(9);
}

}  // namespace
}  // namespace wumble
