/*
 * Drags a list by pointer events in a running game and compares its horizontal offset with
 * worked-out numbers. The fixture starts a new game for each test, so the offset begins at 0 and
 * each pull adds to what the earlier ones left. steps() moves the stage on by 33 ms at a time, so
 * a glide can be checked at a known step. The last test builds the list directly and reads where
 * it opens.
 */
#include "selection/touch_list.h"

#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "selection/visits.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

class TouchList : public testing::Test {
protected:
    float offset() const { return game.clip(listPath).x(); }

    /// Presses on the grass below the cards and moves through each of the other positions.
    void pull(std::initializer_list<float> way) {
        game.down({*way.begin(), 460});
        for (const float x : way) game.move({x, 460});
    }
    void release() { game.up(game.platform().stage.pointer()); }
    void steps(int count) {
        for (int i = 0; i < count; ++i) game.platform().stage.advance(33ms);
    }

    Driver game{laterVisit()};
};

TEST_F(TouchList, FollowsOnlyBeyondFortyUnits) {
    pull({500, 460});
    // 40 units leave the list still, but at 41 it moves by the whole way, not just by the 1 beyond
    // the threshold.
    EXPECT_EQ(offset(), 0);
    game.move({459, 460});
    EXPECT_EQ(offset(), -41);
}

TEST_F(TouchList, ResistsBeyondEitherEndAndSnapsBackOnRelease) {
    pull({100, 200});
    steps(3);
    EXPECT_FLOAT_EQ(offset(), 10);
    release();
    EXPECT_EQ(offset(), 0);

    // The repeated 200 makes the last move zero, so the list rests at -500 instead of gliding. The
    // next pull asks for -905, which is 100 past the end at -805, and a tenth of that shows: -815.
    pull({700, 200, 200});
    release();
    pull({700, 295});
    EXPECT_FLOAT_EQ(offset(), -815);
    release();
    steps(3);
    EXPECT_EQ(offset(), -805);
}

TEST_F(TouchList, GlidesOnAtTheSpeedOfTheLastMoveUntilItIsTouched) {
    pull({700, 650, 620});
    release();
    steps(32);
    const float oneStepBefore = offset();
    steps(1);
    const float atRest = offset();
    EXPECT_LT(atRest, oneStepBefore);
    // 300 * (1 - 0.9^33) is about 290.7: a first step of 30, then a tenth less each time, for 33
    // steps.
    EXPECT_NEAR(atRest, -80 - 291, 0.5);
    steps(5);
    EXPECT_EQ(offset(), atRest);

    pull({700, 650, 620});
    release();
    pull({400});
    steps(5);
    EXPECT_FLOAT_EQ(offset(), atRest - 80);
}

TEST_F(TouchList, AGlidePastAnEndIsEasedBack) {
    pull({790, 90, 90});
    release();
    pull({500, 400});  // To -800, at 100 a step.
    release();
    // -900 is 95 past the end, and the excess halves with each step: 47.5, then 23.75.
    for (const float expected : {-900.F, -852.5F, -828.75F}) {
        steps(1);
        EXPECT_FLOAT_EQ(offset(), expected);
    }
    steps(6);
    EXPECT_EQ(offset(), -805);

    pull({0, 690, 795});  // To -10, at 105 a step.
    release();
    // At this end three tenths of the excess stay after each step: 95, 28.5, 8.55, 2.565, then 0.
    for (const float expected : {95.F, 28.5F, 8.55F, 2.565F, 0.F}) {
        steps(1);
        EXPECT_NEAR(offset(), expected, 0.001);
    }
}

TEST_F(TouchList, AFlickOfOneMoveIsMeasuredFromThePress) {
    pull({700, 650});
    release();
    steps(1);
    EXPECT_FLOAT_EQ(offset(), -100);
}

TEST_F(TouchList, HearsAReleaseOverTheHomeButton) {
    pull({790, 700, 700});
    game.up(game.centreOf("BtnHome"));
    // Had the release been missed, this move would drag the list on by another -400.
    game.move({300, 460});
    EXPECT_EQ(offset(), -90);
}

TEST_F(TouchList, OpensAtTheNextLevelOnceTheFirstVisitIsOver) {
    const auto openingOffset = [&](const char* level, bool panDone) {
        const SelectionState state{.getOneTimeBonus = false, .autoPanDone = panDone, .recentlyPlayedLevel = level};
        return makeActor<TouchList2>(game.platform().stage, state, 1330.F, 485.F)->child("list").x();
    };
    EXPECT_FLOAT_EQ(openingOffset("Level3", true), -374.4F);
    EXPECT_EQ(openingOffset("Level3", false), 0);
    EXPECT_EQ(openingOffset("Level1", true), 0);
}

}  // namespace
}  // namespace wumble
