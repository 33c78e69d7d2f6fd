// Thing first, then where it goes: a child who cannot read is told by what hops and twinkles.

#include <gtest/gtest.h>

#include <set>

#include "platform/display/stage.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

TEST(Cues, InACarryBubbleTheThingBeckonsUntilItIsHeldAndThenWhereItGoes) {
    const char* const bubbles[] = {"hintH", "hintM",   "hintK",   "hintD",  "hintJ",
                                   "hint",  "bubbleH", "bubbleJ", "bubbleR"};
    Driver game;
    std::set<int> stagesWithThingFirst;
    std::set<int> stagesWithTargetNext;
    game.passTick = [&] {
        game.platform().stage.advanceOneTick();
        const bool holding = !game.status().carrying.empty();
        for (const char* name : bubbles) {
            const Clip bubble = game.find(name);
            const Clip thing = bubble.find("hint.thing");
            const Clip to = bubble.find("hint.to");
            if (!bubble.isAt("canAct") || !to) continue;
            const int stage = game.status().stage;
            EXPECT_EQ(thing.isAt("beckon"), !holding) << name << " at stage " << stage << ", " << game.status().next;
            EXPECT_EQ(to.isAt("beckon"), holding) << name << " at stage " << stage << ", " << game.status().next;
            (holding ? stagesWithTargetNext : stagesWithThingFirst).insert(stage);
        }
    };

    Player child(game);
    stories::wholeGame(child);
    // Where the target was touched first, and where a bubble stays open while its thing is carried.
    for (const int stage : {6, 13, 15, 17, 18}) EXPECT_TRUE(stagesWithThingFirst.contains(stage)) << stage;
    for (const int stage : {2, 5, 13, 16, 18}) EXPECT_TRUE(stagesWithTargetNext.contains(stage)) << stage;
}

}  // namespace
}  // namespace wumble
