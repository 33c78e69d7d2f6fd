/*
 * Plays the treatment room, stage 8, where the kitten is cured by separate jobs whose order is
 * largely free. The job helpers, such as spray, xRay and bandage, each drive one cure, and the
 * tests combine them in different orders, break them off halfway or act while the kitten is still
 * busy. The TreatmentSteps tests share a fixture with a fresh game, while the TreatmentOrders
 * tests build their own. Several checks count ticks exactly, so an added wait in a test would
 * shift them.
 */
#include "support/stage_checks.h"
#include "support/stories/treatment_room.h"

namespace wumble {
namespace {

using namespace stories::vet;

using TreatmentRoom = PlayThrough;
AT_BOTH_PACES(TreatmentRoom);

TEST_P(TreatmentRoom, LeadsToTheDischargeWithTenCoins) {
    Driver game({.stage = 8});
    Player child(game, GetParam(), filmName("stage08"));
    // No record is given, so the reward is measured against the balance at the start.
    const int before = game.status().coins;
    stories::treatmentRoom(child);
    EXPECT_EQ(game.status().stage, 9);
    EXPECT_EQ(game.status().coins, before + 10);
}

class TreatmentSteps : public testing::Test {
protected:
    /// By the button, or by the back key. That is pressed twice, which must not leave the level.
    void closeEarly(std::string_view button, bool byKey) {
        if (byKey) {
            game.back();
            child.wait(1);
            game.back();
        } else {
            child.tap(button);
        }
        child.wait(3);
        EXPECT_EQ(game.status().screen, "game");
        // Whatever was on the finger when the close-up was closed must have been let go.
        EXPECT_EQ(game.status().carrying, "");
    }

    // Has to stay ahead of child, which is built from it; members are constructed in the order
    // they are declared.
    Driver game{{.stage = 8}};
    Player child{game};
};

TEST(TreatmentOrders, AnyJobMayComeLastAndNothingCuredComesBack) {
    using Job = void (*)(Player&);
    // The four orders end with powder, bandage, second cotton and spray. All of them keep the
    // first cotton ahead of the second and put the bandage directly after the X-ray, because the
    // other tools wait once the X-ray is done.
    const std::vector<Job> orders[] = {
        {syrup, spray, firstCotton, secondCotton, xRay, bandage, powder},
        {firstCotton, syrup, powder, spray, secondCotton, xRay, bandage},
        {xRay, bandage, firstCotton, spray, powder, syrup, secondCotton},
        {firstCotton, powder, secondCotton, syrup, xRay, bandage, spray},
    };
    for (const auto& order : orders) {
        Driver game({.stage = 8});
        Player child(game);
        for (const Job job : order) job(child);
        // The treat is asked for once all seven jobs are done, whichever came last.
        child.awaitBubble("hint", "h_Dtreat1");
        for (const char* cured : {"body.flea1", "body.flea6", "leftArm.pain1", "rightArm.pain3", "leftPaw.wound2"}) {
            // Checked after the last job, so that a flea, pain or wound brought back by a later
            // job would be noticed.
            EXPECT_FALSE(game.clip("wumble.wumble1")[cured].isShown()) << cured;
        }
        EXPECT_EQ(game.clip("wumble.wumble1.rightPaw.bandage").frame(), 2);
        lastTreat(child);
        EXPECT_EQ(game.status().stage, 9);
    }
}

TEST_F(TreatmentSteps, TheKittenSobsOnTick51AndABubbleSuggestsAToolOnTick87) {
    // Each change is checked one tick early and then on its tick: 50 + 1 = 51 for the sob, 51 + 35
    // + 1 = 87 for the bubble.
    child.wait(50);
    EXPECT_EQ(game.clip("wumble").label(), "sad");
    child.wait(1);
    EXPECT_EQ(game.clip("wumble").label(), "sob");
    child.wait(35);
    EXPECT_EQ(game.clip("hint").frame(), 1);
    child.wait(1);
    EXPECT_TRUE(game.clip("hint.hint").labelContains("h_D"));
    child.pick("spray");
    EXPECT_EQ(game.clip("hint").frame(), 1);
}

TEST_F(TreatmentSteps, ToolsWaitForTheirTurn) {
    // Checks that the tool does not beckon, then taps it anyway and reports whether the finger
    // stayed empty.
    const auto staysPut = [&](std::string_view tool) {
        child.wait(1);
        EXPECT_EQ(game.clip(tool).label(), "still") << tool;
        child.tap(tool);
        return game.status().carrying.empty();
    };
    EXPECT_TRUE(staysPut("bandage"));
    EXPECT_TRUE(staysPut("cottonBall1"));
    child.tap("bandageChk");
    EXPECT_TRUE(game.isPlaying("WrongObject_WumbleCat"));
    spray(child);
    // The spraying is finished, so the spray can no longer be picked.
    EXPECT_TRUE(staysPut("spray"));
    xRay(child);
    EXPECT_EQ(game.clip("bandageChk").label(), "blank");
    // The powder can be picked at the start of the stage, but after the X-ray it has to wait for
    // the bandage.
    EXPECT_TRUE(staysPut("powder")) << "the bandage comes next";
    EXPECT_EQ(game.clip("bandage").label(), "beckon");
}

TEST_F(TreatmentSteps, FleasGoInPairsAndTheHandFindsAnotherSevenTicksLater) {
    child.pick("spray");
    // Touching flea5 must also remove its partner flea4 and leave the other four.
    game.move(game.centreOf("flea5"));
    child.wait(6);
    EXPECT_EQ(game.clip("hand").frame(), 1);
    child.wait(1);
    for (const std::string flea : {"flea1", "flea2", "flea3", "flea4", "flea5", "flea6"}) {
        EXPECT_EQ(game.isShown("wumble.wumble1.body." + flea), flea != "flea4" && flea != "flea5") << flea;
    }
    // The size of "show" is 5 because it includes the terminating null, so substr drops the word
    // and the one character after it. What remains is the name of a flea, which must be one that
    // is still there.
    EXPECT_TRUE(game.isShown("wumble.wumble1.body." + game.clip("hand").label().substr(std::size("show"))));
}

TEST_F(TreatmentSteps, APuzzleClosedEarlyStartsAfresh) {
    for (const bool byKey : {false, true}) {
        openPuzzle(child);
        // On the second pass this shows that the bone set before closing was forgotten.
        EXPECT_EQ(game.clip("xRayZoom.bone.bone2_0").alpha(), 0);
        setBone(child, "bone2");
        // The back key is also tried with a bone on the finger, which closeEarly then expects to
        // be empty.
        if (byKey) child.pick("xRayZoom.bone.boneTray.boneTray1.bone4");
        closeEarly("xRayZoom.bone.xRayClose", byKey);
        EXPECT_EQ(game.status().next, "");
    }
    xRay(child);
}

TEST_F(TreatmentSteps, SetBonesSurviveATapOnThePawAndTheBackKey) {
    openPuzzle(child);
    setBone(child, "bone1");
    child.tap("xRayZoom.bone.rightPaw");
    child.wait(3);
    EXPECT_EQ(game.clip("xRayZoom.bone.bone1_0").alpha(), 1);
    setBone(child, "bone2");
    setBone(child, "bone4");

    // The last bone touches its slot, but the tap lands on the paw beside it.
    child.pick("xRayZoom.bone.boneTray.boneTray1.bone3");
    child.tap(Point{262, 160});
    // All four bones are set by now, so the back key must not count as giving up; the game goes on
    // to the bandage.
    game.back();
    EXPECT_EQ(game.clip("xRayZoom").label(), "xrayStop2");
    child.awaitHand("pick_bandage");
}

TEST_F(TreatmentSteps, ABandageGivenUpIsAskedForAgain) {
    xRay(child);
    for (const bool byKey : {false, true}) {
        openPaw(child);
        child.carry("pawZoom.zoom1.bandage1", "hitBandage");
        // The bandage is already on the paw but the job is not finished, so closing now has to
        // undo it.
        child.wait(10);
        closeEarly("pawZoom.zoom1.bandageClose", byKey);
        child.wait(40);
        EXPECT_EQ(game.status().next, "h_Dbandage");
        EXPECT_EQ(game.clip("bandageChk").label(), "blank");
    }
    openPaw(child);
    child.pick("pawZoom.zoom1.bandage1");
    // The button name is not used when closing by key, so it can be empty. This time the bandage
    // is still on the finger.
    closeEarly({}, true);
    bandage(child);
}

TEST_F(TreatmentSteps, TheTreatPanelOpensAgainUntilATreatIsChosen) {
    offerSyrup(child);
    for (const bool byKey : {false, true}) {
        openTreats(child, "h_Dtreat");
        closeEarly("treatOption.treatOpt1.treatOpt2.treatClose", byKey);
        EXPECT_EQ(game.clip("hand").label(), "pick_treat");
    }
    treat(child, "h_Dtreat", "treat3");
    EXPECT_EQ(game.clip("dragObj").label(), "treat3");
}

TEST_F(TreatmentSteps, AToolPickedDuringTheSniffKeepsItsJob) {
    child.pick("powder");
    sprinkleThrice(child);
    child.pick("cottonBall");
    // Long enough for the sniff to end while the cotton ball is held; the end of the sniff must
    // not take its job away.
    child.wait(14);
    game.move(game.centreOf("wumble.wumble1.leftPaw"));
    // Longer than the 87 ticks after which an idle kitten gets a bubble, so the missing bubble
    // shows that a held tool keeps it away.
    child.wait(100);
    EXPECT_EQ(game.clip("wumble.wumble1.leftPaw.wound2").frame(), 2);
    EXPECT_EQ(game.clip("hint").frame(), 1);
}

TEST(TreatmentOrders, ASyrupMissedAfterTheSniffStillLeavesTheKittenWaitingForATool) {
    // Missed while the kitten still sniffs the powder, and once she has finished.
    for (const int ticksHeld : {0, 14}) {
        Driver game({.stage = 8});
        Player child(game, Pace::brisk, ticksHeld == 0 ? "" : "stage08-syrup-back");
        child.pick("powder");
        sprinkleThrice(child);
        child.pick("syrup");
        child.wait(ticksHeld);
        child.tap(Point{400, 8});
        child.awaitLabel("wumble", "sad");
        // Counted from the return of the sad label, the sob comes on tick 51 as at the start of
        // the stage, and the bubble on 51 + 32 + 1 = 84. Both must hold whether the syrup was held
        // for 0 or 14 ticks.
        child.wait(50);
        EXPECT_EQ(game.clip("wumble").label(), "sad") << ticksHeld;
        child.wait(1);
        EXPECT_EQ(game.clip("wumble").label(), "sob") << ticksHeld;
        child.wait(32);
        EXPECT_EQ(game.clip("hint").frame(), 1) << ticksHeld;
        child.wait(1);
        EXPECT_TRUE(game.clip("hint.hint").labelContains("h_D")) << ticksHeld;
    }
}

TEST_F(TreatmentSteps, ThePowdersFlowersDoNotCutTheRefusalShort) {
    child.pick("powder");
    sprinkleThrice(child);
    child.pick("syrup");
    child.tap(game.centreOf("hitMouth"));
    // Taps the spray on every tick until the game names its next step. If one tap picked it up,
    // the refusal would have been cut short, and the assertion ends the test there.
    while (game.status().next.empty()) {
        child.tap("spray");
        ASSERT_EQ(game.status().carrying, "");
        child.wait(1);
    }
}

TEST(TreatmentOrders, NoToolBubbleReplacesTheTreatsAfterAVeryEarlySyrup) {
    for (const int seed : {211, 258, 259}) EXPECT_EQ(playAtRandom(8, seed), "");
}

TEST(TreatmentOrders, CannotBeBroken) {
    expectUnbreakable(8);
}

}  // namespace
}  // namespace wumble
