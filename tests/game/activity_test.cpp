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

/// The box in which the carried copy is drawn, and the offset of its shadow, while it looks held.
std::optional<std::pair<Rect, Point>> drawnLifted(Stage& stage) {
    DrawList list;
    stage.draw(list);
    for (const draw::Command& command : list) {
        const auto* group = std::get_if<draw::BeginGlow>(&command);
        if (group && group->glow.offset.y > 0) return std::pair{group->box, group->glow.offset};
    }
    return std::nullopt;
}

TEST_F(Template, AHeldThingLooksLiftedWhereItLiesAndSettlesAsItGoesBack) {
    const Clip copy = activity->child("Dburger");
    const Clip source = activity->child("burger1");
    stage.root().addChild(activity->clip());
    world.tap({300, 300});
    stage.handle([&] { activity->pickUp(copy, source); });
    const Rect lies = copy.bounds();
    ASSERT_TRUE(drawnLifted(stage)) << "at once";

    world.tick(4);
    const auto [drawn, shadow] = *drawnLifted(stage);
    EXPECT_LT(drawn.centre().y, lies.centre().y - 10) << "raised";
    EXPECT_GT(drawn.width, lies.width * 1.05F) << "a little larger";
    EXPECT_NEAR(drawn.centre().y + shadow.y, lies.centre().y, 3) << "its shadow beneath where it lies";
    EXPECT_EQ(copy.bounds(), lies) << "drops and hit tests see it where it lies";
    world.tick(6);
    EXPECT_NE(drawnLifted(stage)->first, drawn) << "it sways while it waits";

    activity->returnItem({500, 100});
    world.tick(2);
    EXPECT_LT(drawnLifted(stage)->second.y, shadow.y / 2) << "it settles as it lands";
    world.tick(3);
    EXPECT_FALSE(activity->isCarrying());
    EXPECT_FALSE(drawnLifted(stage));
}

TEST_F(Template, AFingerLeavesNoCursorBehindWhereTheMouseKeepsIt) {
    const Clip cursor = activity->child("bigHand");
    world.move({300, 200});
    world.tick();
    EXPECT_TRUE(cursor.isVisible());
    EXPECT_EQ(cursor.position(), (Point{300, 200}));
    world.tap({320, 200});
    EXPECT_FALSE(cursor.isVisible());
    world.tick(3);
    EXPECT_FALSE(cursor.isVisible());
    world.down({340, 200});
    EXPECT_TRUE(cursor.isVisible());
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
