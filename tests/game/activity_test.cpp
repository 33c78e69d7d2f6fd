// The activity template by itself, on a borrowed scene and without a story.

#include "game/activity/activity.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "playtest/driver.h"

namespace wumble {
namespace {

struct NoStory : Activity {
    NoStory(Stage& stage, GameGlobals& game) : Activity(stage, game, {.scene = "Step2_WumbleCat"}) {}

    void decideFirstAction() override {}
    void onTap() override {}

    // Declared before `kalvin`, which is built from it.
    Clip kalvinFigure = child("kalvin");
    Impatience kalvin{*this, kalvinFigure, 50, {}};
};

// Makes a fresh activity for every test and fails the test if the world has gathered any faults by
// its end.
class Template : public testing::Test {
protected:
    Template() {
        game.currentLevel = 4;
        game.soundController = std::make_unique<SoundController_WumbleCat>(world.platform().audio);
        stage.handle([&] { activity = makeActor<NoStory>(stage, game); });
    }
    void TearDown() override { EXPECT_THAT(world.takeFaults(), testing::IsEmpty()); }

    // The order matters: `stage` refers into `world`, and `activity`, declared last, is destroyed
    // first, while the stage and the globals it was given still exist.
    Driver world{{.screen = "youWin"}};
    Stage& stage = world.platform().stage;
    GameGlobals game;
    ActorPtr<NoStory> activity;
};

TEST_F(Template, AMissGlidesHomeUnlessTheHandsAreEmptiedOnTheWay) {
    const Clip copy = activity->child("Dburger");
    const Clip source = activity->child("burger1");
    // Three ticks are a quarter of a second, so this stops in the middle of the glide.
    const auto pickAndMiss = [&] {
        world.move({100, 100});
        activity->pickUp(copy, source);
        activity->returnItem({500, 100});
        world.tick(3);
    };

    pickAndMiss();
    // 0.25 of 0.4 seconds is 0.625 of the time. The ease-out gives 1 - 0.375 * 0.375 = 0.859 of
    // the way from 100 to 500, hence 443.75.
    EXPECT_NEAR(copy.x(), 443.75, 0.1) << "a quarter of a second into the ease-out of 0.4 seconds";
    EXPECT_FALSE(source.isVisible());
    // Five ticks in all last longer than 0.4 seconds, so the glide has ended.
    world.tick(2);
    EXPECT_FALSE(activity->isCarrying());
    EXPECT_TRUE(source.isVisible());

    pickAndMiss();
    activity->removeDragObject();
    world.tick();
    // The glide that was under way must not pull the copy back from where emptying the hands put
    // it.
    EXPECT_EQ(copy.x(), -300);
}

/// How many soft shadows the view shows.
int shadowsDrawn(Stage& stage) {
    DrawList list;
    stage.draw(list);
    return static_cast<int>(std::ranges::count_if(list, [](const draw::Command& command) {
        const auto* sprite = std::get_if<draw::Sprite>(&command);
        return sprite && sprite->picture->name == "fx.shadow";
    }));
}

// The lift and the shadow belong to the clip's look and leave its bounds alone, so where it lies
// and where it is drawn are checked apart.
TEST_F(Template, AHeldThingLooksLiftedAboveItsShadowAndSettlesAsItGoesBack) {
    const Clip copy = activity->child("Dburger");
    const Clip source = activity->child("burger1");
    stage.root().addChild(activity->clip());
    // The scene has shadows of its own, so later counts are compared with this one.
    const int shadowsOnTheScene = shadowsDrawn(stage);
    world.tap({300, 300});
    stage.handle([&] { activity->pickUp(copy, source); });
    const Rect lies = copy.bounds();
    const Look atOnce = copy.look();
    EXPECT_LT(atOnce.matrix.ty, -10) << "raised at once";
    EXPECT_GT(atOnce.matrix.a, 1.05F) << "a little larger";
    ASSERT_TRUE(atOnce.underlay);
    // The underlay is placed relative to the copy's origin, so the expected offset runs from that
    // origin to the bottom of its box.
    EXPECT_FLOAT_EQ(atOnce.underlay->matrix.ty, lies.bottom() - copy.toView({}).y) << "a shadow beneath where it lies";
    EXPECT_EQ(shadowsDrawn(stage), shadowsOnTheScene + 2);

    world.tick(6);
    EXPECT_NE(copy.look().matrix, atOnce.matrix) << "it sways while it waits";
    EXPECT_EQ(copy.bounds(), lies) << "drops and hit tests see it where it lies";

    activity->returnItem({500, 100});
    world.tick(2);
    EXPECT_LT(copy.look().underlay->alpha, 0.5F) << "it settles as it lands";
    // The lift is negative, as up is towards smaller y, so a greater value means that less than
    // half of it is left.
    EXPECT_GT(copy.look().matrix.ty, atOnce.matrix.ty / 2);
    world.tick(3);
    EXPECT_FALSE(activity->isCarrying());
    EXPECT_FALSE(copy.look().underlay);
    EXPECT_EQ(shadowsDrawn(stage), shadowsOnTheScene);
}

/// Where `clip` is drawn, look and all, in view units.
Rect drawnBox(const Clip& clip) {
    // The look's matrix works about the clip's origin, so the box is moved there, transformed and
    // moved back. With the origin at (300, 300), a box at (280, 290) of 40 by 20 starts at (-20,
    // -10); enlarged by 1.1 it starts at (-22, -11) and so is drawn from (278, 289), 44 by 22.
    const Point origin = clip.toView({});
    const Rect box = clip.bounds();
    const Rect aboutOrigin{box.x - origin.x, box.y - origin.y, box.width, box.height};
    const Rect drawn = clip.look().matrix.apply(aboutOrigin);
    return {drawn.x + origin.x, drawn.y + origin.y, drawn.width, drawn.height};
}

TEST_F(Template, AHeldThingIsDrawnAboveWhereItLayWhereverTheFingerTookIt) {
    const Clip copy = activity->child("Dburger");
    const Clip source = activity->child("burger1");
    stage.root().addChild(activity->clip());
    const Rect lay = source.bounds();
    // Near the top, in the middle and near the bottom: the lift must not depend on where the thing
    // was gripped.
    for (const float finger : {lay.y + 2, lay.centre().y, lay.bottom() - 2}) {
        world.tap({lay.centre().x, finger});
        stage.handle([&] { activity->pickUp(copy, source); });
        world.tick();
        EXPECT_LT(drawnBox(copy).bottom(), lay.bottom() - 10) << "taken " << finger - lay.y << " below its top";
        stage.handle([&] { activity->removeDragObject(); });
        // Picking up hides the source, so it is shown again for the next round.
        source.show();
    }
}

TEST_F(Template, AHeldThingAndItsShadowAreSeenWholeAtTheEdgeOfTheView) {
    const Clip copy = activity->child("Dburger");
    stage.root().addChild(activity->clip());
    for (const Point finger : {Point{796, 476}, Point{4, 4}}) {
        world.move(finger);
        stage.handle([&] { activity->carry(copy); });
        world.tick();
        const Rect drawn = drawnBox(copy);
        EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= viewWidth && drawn.bottom() <= viewHeight)
            << "held at " << finger.x << ", " << finger.y << ": " << drawn.x << ", " << drawn.y << " to "
            << drawn.right() << ", " << drawn.bottom();
        // Kept in a local because `shadow` refers into it.
        const Look look = copy.look();
        const Underlay& shadow = *look.underlay;
        const Rect shadowBox = shadow.clip.bounds();
        const Point shadowOrigin = shadow.clip.toView({});
        // As in `drawnBox`, but the result stays relative to the copy's origin, which is added in
        // the check below.
        const Rect shadowDrawn = shadow.matrix.apply(
            {shadowBox.x - shadowOrigin.x, shadowBox.y - shadowOrigin.y, shadowBox.width, shadowBox.height});
        EXPECT_LE(copy.toView({}).y + shadowDrawn.bottom(), viewHeight) << "its shadow too";
        stage.handle([&] { activity->removeDragObject(); });
    }
}

TEST_F(Template, AHeldThingMovesAsideFromAFaceButNotFromAPatientsUnlessTakenOffThem) {
    const Clip copy = activity->child("Dburger");
    stage.root().addChild(activity->clip());
    const Clip figure = activity->kalvinFigure;
    figure.show();
    figure.gotoAndStop("normal_burger");
    const Rect box = figure.bounds();
    // With an empty box the face would be empty too, and the checks for overlap would prove
    // nothing.
    ASSERT_FALSE(box.empty());
    // The middle half of the top third: a figure of 100 by 300 has its face from 25 to 75 across
    // and down to 100.
    const Rect face{box.x + box.width / 4, box.y, box.width / 2, box.height / 3};
    for (const bool patient : {false, true}) {
        activity->kalvin.faceKeptClear = !patient;
        // At the lower edge of the face, where a thing lifted above the finger would cover it.
        world.move({face.centre().x, face.bottom()});
        stage.handle([&] { activity->carry(copy); });
        world.tick();
        EXPECT_EQ(drawnBox(copy).intersection(face).empty(), !patient) << (patient ? "a patient" : "a face");
        stage.handle([&] { activity->removeDragObject(); });
    }

    // What was taken off a patient keeps clear of her face, that time only.
    for (const bool takenOff : {true, false}) {
        // The loop above ended with `faceKeptClear` off, so here taking it off the figure is the
        // one thing that can keep the face clear. The second round does not repeat the call and
        // shows that its effect is spent.
        if (takenOff) activity->takeOffFrom(figure);
        stage.handle([&] { activity->carry(copy); });
        world.tick();
        EXPECT_EQ(drawnBox(copy).intersection(face).empty(), takenOff) << (takenOff ? "taken off" : "the next");
        stage.handle([&] { activity->removeDragObject(); });
    }

    // Furniture on the nearer side sends it round the other way.
    activity->kalvin.faceKeptClear = true;
    // Carried once with nothing in the way, to learn which side it chooses; the table is then put
    // exactly there.
    stage.handle([&] { activity->carry(copy); });
    world.tick();
    const Rect nearer = drawnBox(copy);
    stage.handle([&] { activity->removeDragObject(); });
    const Clip table = activity->clip().addNew("LiftShadow");
    table.moveTo(nearer.centre());
    activity->keepAsideOff(table);
    stage.handle([&] { activity->carry(copy); });
    world.tick();
    EXPECT_TRUE(drawnBox(copy).intersection(table.bounds()).empty());
    EXPECT_TRUE(drawnBox(copy).intersection(face).empty());
}

// A move brings the cursor to the pointer by the next tick. A tap hides it at once and it stays
// hidden over later ticks, until a press shows it again without waiting for one.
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

// Both calls come within one handled step, so the second must be turned away at once, with no tick
// in between. One payment is 10, and one screen is added.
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
