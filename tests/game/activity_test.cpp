// The activity template by itself, on a borrowed scene and without a story.

#include "game/activity/activity.h"

#include <gmock/gmock.h>

#include "playtest/driver.h"

namespace wumble {
namespace {

struct NoStory : Activity {
    NoStory(Stage& stage, GameGlobals& game) : Activity(stage, game, {.scene = "Step2_WumbleCat"}) {}

    void decideFirstAction() override {}
    void onTap() override {}
};

class Template : public testing::Test {
protected:
    Template() {
        game.currentLevel = 4;
        game.soundController = std::make_unique<SoundController_WumbleCat>(world.platform().audio);
        stage.handle([&] { activity = makeActor<NoStory>(stage, game); });
    }
    void TearDown() override { EXPECT_THAT(world.takeFaults(), testing::IsEmpty()); }

    Driver world{{.screen = "youWin"}};
    Stage& stage = world.platform().stage;
    GameGlobals game;
    ActorPtr<NoStory> activity;
};

TEST_F(Template, AMissGlidesHomeUnlessTheHandsAreEmptiedOnTheWay) {
    const Clip copy = activity->child("Dburger");
    const Clip source = activity->child("burger1");
    const auto pickAndMiss = [&] {
        world.move({100, 100});
        activity->pickUp(copy, source);
        activity->returnItem({500, 100});
        world.tick(3);
    };

    pickAndMiss();
    EXPECT_NEAR(copy.x(), 443.75, 0.1) << "a quarter of a second into the ease-out of 0.4 seconds";
    EXPECT_FALSE(source.isVisible());
    world.tick(2);
    EXPECT_FALSE(activity->isCarrying());
    EXPECT_TRUE(source.isVisible());

    pickAndMiss();
    activity->removeDragObject();
    world.tick();
    EXPECT_EQ(copy.x(), -300);
}

TEST_F(Template, ARewardPaysOnce) {
    stage.handle([&] {
        activity->showPawScreen();
        activity->showPawScreen();
    });
    EXPECT_EQ(game.totalScore, 10);
    EXPECT_EQ(activity->child("blankMC").children().size(), 1);
}

}  // namespace
}  // namespace wumble
