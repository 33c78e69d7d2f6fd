// The rules of the clip engine, on small hand-made clips.

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "platform/display/stage.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

class HandMadeClips : public Library {
public:
    // Returns a reference so that a test can set stops, labels, loops or taps after the clip is
    // stored. Nested calls work because the inner clip is stored before the outer one is built.
    ClipDefinition& add(std::string name, int frameCount, std::vector<Placement> placements = {}) {
        return clips.emplace_back(
            ClipDefinition{.name = std::move(name), .frameCount = frameCount, .placements = std::move(placements)});
    }

    const ClipDefinition* find(std::string_view className) override { return lookUp(className); }

    // An unknown class has 0 frames, which is the same answer as for a clip defined with 0 frames.
    int frameCount(std::string_view className) const override {
        const ClipDefinition* clip = lookUp(className);
        return clip ? clip->frameCount : 0;
    }

private:
    // A linear search by name. If a name was added twice, the first definition wins.
    const ClipDefinition* lookUp(std::string_view className) const {
        const auto found = std::ranges::find(clips, className, &ClipDefinition::name);
        return found == clips.end() ? nullptr : &*found;
    }

    // A deque, because emplace_back leaves references to existing elements valid. With a vector, a
    // later add could move the clips and leave each Placement::content dangling.
    std::deque<ClipDefinition> clips;
};

// Stores the address of the clip, so the definition must outlive the placement. The default last
// frame of 99 lies past the end of the test clips, so the child stays for the whole timeline.
Placement placed(std::string name, const ClipDefinition& clip, int first = 1, int last = 99) {
    return {.name = std::move(name), .content = &clip, .firstFrame = first, .lastFrame = last};
}

Placement box(std::string name, Rect rect) {
    return {.name = std::move(name), .content = Area{rect, Colour{}}, .lastFrame = 99};
}

struct Story : Actor {
    using Actor::Actor;
    // Lets a script record on its owner how often it ran, as the loop test does.
    int calls = 0;
};

class Engine : public testing::Test {
protected:
    // Building and attaching happen in one handled step, so first-frame scripts have run by the
    // time this returns. The caller must keep the pointer: the clip goes away with its actor.
    ActorPtr<Story> start(std::string_view className) {
        ActorPtr<Story> story;
        stage.handle([&] {
            story = makeActor<Story>(stage, className);
            stage.root().addChild(story->clip());
        });
        return story;
    }

    void tick(int count = 1) {
        while (count-- > 0) stage.advanceOneTick();
    }

    // The class and frame must already exist, since the script table throws for unknown ones. The
    // entry is copied into the script because it runs long after this call returns.
    void logAt(const std::string& className, int frame) {
        const std::string entry = className + std::to_string(frame);
        stage.scripts[className].at(frame, [this, entry](const Clip&) { log.push_back(entry); });
    }

    HandMadeClips clips;
    // Declared after the clips it is given, so that it is built after them and destroyed before
    // them.
    Stage stage{clips, 1};
    Log log;
};

TEST_F(Engine, AGoToBuildsAndRunsTheFrameAtOnceButNotTheFrameAlreadyShown) {
    // The stop on frame 1 holds the figure until the test moves it. The pose exists on frame 2
    // alone, so finding it proves that the frame was built.
    clips.add("Figure", 3, {placed("pose", clips.add("Pose", 1), 2, 2)}).stops = {1, 2};
    logAt("Figure", 2);
    const auto figure = start("Figure");

    figure->clip().gotoAndPlay(2);
    const Clip pose = figure->child("pose");
    EXPECT_TRUE(pose);
    EXPECT_FALSE(figure->clip().isPlaying()) << "the frame's stop wins over the caller's play";

    // Going to the frame already shown builds nothing and runs neither its script nor its stop.
    // The log keeps its single entry, the pose is the same instance, and this time the play
    // request holds.
    figure->clip().gotoAndPlay(2);
    EXPECT_EQ(log, Log{"Figure2"});
    EXPECT_EQ(figure->child("pose"), pose);
    EXPECT_TRUE(figure->clip().isPlaying());
}

TEST_F(Engine, AFirstScriptWaitsForTheEndOfTheStepUnlessItsClipIsMovedFirst) {
    clips.add("Leg", 3).stops = {1};
    // Two placements share a name but not a span, so going from frame 2 to 3 makes a new leg whose
    // first script is due again.
    clips.add("Figure", 3, {placed("leg", *clips.find("Leg"), 2, 2), placed("leg", *clips.find("Leg"), 3, 3)});
    logAt("Leg", 1);
    const auto figure = start("Figure");

    stage.handle([&] {
        figure->clip().gotoAndStop(2);
        log.push_back("later");
    });
    EXPECT_EQ(log, (Log{"later", "Leg1"}));

    log.clear();
    stage.handle([&] {
        figure->clip().gotoAndStop(3);
        // Moving the new leg forces its waiting frame 1 script and stop to run first, hence Leg1
        // before later. Were the stop applied afterwards, it would cancel this play.
        figure->child("leg").gotoAndPlay(2);
        log.push_back("later");
    });
    EXPECT_EQ(log, (Log{"Leg1", "later"}));
    EXPECT_TRUE(figure->child("leg").isPlaying());
}

TEST_F(Engine, OnlyAPlacementThatSpansBothFramesKeepsItsInstanceAndWhatCodeSet) {
    const ClipDefinition& prop = clips.add("Prop", 1);
    Placement sliding = placed("kept", prop);
    // One stance per frame puts x at 1, 2 and 3, so a value of 50 can come from setX alone.
    sliding.stances = {{Matrix::placed({1, 0})}, {Matrix::placed({2, 0})}, {Matrix::placed({3, 0})}};
    clips.add("Scene", 3, {placed("fresh", prop, 1, 2), placed("fresh", prop, 3, 3), sliding});
    const auto scene = start("Scene");
    const Clip kept = scene->child("kept");
    const Clip fresh = scene->child("fresh");
    fresh.hide();

    tick();
    EXPECT_EQ(kept.x(), 2);
    kept.setX(50);
    // Frame 2 goes to 3 and then wraps to 1. The sliding placement covers all three frames and
    // keeps its instance, while the others are replaced at each of those steps.
    tick(2);
    EXPECT_EQ(scene->clip().frame(), 1);
    EXPECT_EQ(kept.x(), 50);
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(scene->child("fresh").isVisible());
    // The new instance was created later than the kept one, yet it goes below it: depth follows
    // the order of placements, not of creation.
    EXPECT_LT(scene->child("fresh").index(), kept.index());
}

TEST_F(Engine, LabelsStretchAndSteppingClamps) {
    clips.add("Mood", 4).labels = {{2, "normal_x"}, {4, "sob_x"}};
    logAt("Mood", 4);
    const auto mood = start("Mood");
    Log labels;
    // The step runs after each reading, so the frames read are 1, 2, 3, 4 and 4. Frame 3 has no
    // label of its own and reports that of frame 2.
    for (int step = 0; step < 5; ++step, mood->clip().nextFrame()) labels.push_back(mood->clip().label());

    EXPECT_EQ(labels, (Log{"", "normal_x", "normal_x", "sob_x", "sob_x"}));
    // Two of the five steps are made on the last frame. They stay there without running its script
    // again.
    EXPECT_EQ(log, Log{"Mood4"});
    EXPECT_FALSE(mood->clip().isPlaying());
}

TEST_F(Engine, ATickCallsListenersThenAdvancesInDisplayOrderAndSkipsWhatWasMovedOrRemoved) {
    clips.add(
        "Scene", 1,
        {placed("sent", clips.add("Sent", 9)), placed("a", clips.add("A", 9)), placed("hidden", clips.add("Hidden", 9)),
         placed("moved", clips.add("Moved", 9)), placed("removed", clips.add("Removed", 9))});
    for (const char* className : {"Sent", "A", "Hidden", "Removed"}) logAt(className, 2);
    // A second script on the same frame joins the one from logAt instead of replacing it: A2 is
    // still logged and the moves below happen too.
    stage.scripts["A"].at(2, [](Story& story) {
        story.child("moved").gotoAndPlay(5);
        story.child("removed").remove();
    });
    const auto scene = start("Scene");
    scene->child("hidden").hide();
    scene->listen(scene->clip(), event::tick, [&](const Event&) {
        log.push_back("tick");
        // True in the first tick alone, because listeners run before A advances to frame 2. In the
        // second tick the sent clip advances normally, from 5 to 6.
        if (scene->child("a").frame() == 1) scene->child("sent").gotoAndPlay(5);
    });

    tick();
    EXPECT_EQ(log, (Log{"tick", "A2", "Hidden2"})) << "what a script sets, the next tick's listeners see";
    EXPECT_EQ(scene->child("sent").frame(), 5);
    // Still 5 and not 6: a clip that a script has moved during the tick is not advanced again when
    // its turn comes.
    EXPECT_EQ(scene->child("moved").frame(), 5);
    tick();
    EXPECT_EQ(scene->child("sent").frame(), 6);
}

TEST_F(Engine, ALoopJumpsBackUnlessAScriptStopsAndScriptsNeedTheirOwnerAndPassToDerivedClasses) {
    struct Stranger : Actor {};
    clips.add("Base", 6);
    ClipDefinition& talk = clips.add("Talk", 6);
    // Makes Talk inherit the scripts of Base, so the script on frame 4 of Base runs for a Talk
    // instance.
    talk.likes = {"Base"};
    talk.loops = {{4, 2}};
    clips.add("Scene", 1, {placed("talk", talk)});
    stage.scripts["Base"].at(4, [](Story& story, const Clip& self) {
        if (++story.calls == 2) self.stop();
    });
    // The owner here is a Story, not a Stranger, so this script must be passed over without
    // running.
    stage.scripts["Talk"].at(4, [](Stranger&) { FAIL(); });
    const auto scene = start("Scene");

    // The ticks reach frames 2, 3 and 4. The script makes its first call on 4, and the loop jumps
    // back to 2 within that same tick.
    tick(3);
    EXPECT_EQ(scene->child("talk").frame(), 2);
    // Two ticks later the clip is on 4 again and the second call stops it, which also cancels the
    // jump. The other seven ticks change nothing.
    tick(9);
    EXPECT_EQ(scene->child("talk").frame(), 4);
    EXPECT_EQ(scene->calls, 2);
}

TEST_F(Engine, AHandlerMayDropItsOwnActorAndTimersAndTweensDieWithIt) {
    struct Busy : Story {
        using Story::Story;
        Timer timer{*this};
        Tween tween{*this};
    };
    clips.add("Scene", 1, {box("floor", viewRect)});
    auto scene = makeActor<Busy>(stage, "Scene");
    stage.root().addChild(scene->clip());
    const Clip floor = scene->child("floor");
    scene->timer.start(10ms, Timer::forever, [] { FAIL(); });
    scene->tween.start(
        10ms, ease::out, [](float) {}, [] { FAIL(); });
    // The raw pointer is taken beforehand because reset empties the captured scene. Using it
    // afterwards works because the engine keeps the actor alive until the running handler has
    // returned.
    scene->listen(scene->clip(), event::down, [&, self = scene.get()](const Event&) {
        scene.reset();
        log.push_back(self->child("floor").name());
    });

    stage.pointerDown({5, 5});
    tick();
    EXPECT_EQ(log, Log{"floor"});
    EXPECT_FALSE(floor);
    // A handle to a clip that has gone ignores calls and records no fault, unlike a child that was
    // never there.
    floor.gotoAndPlay("anything");
    EXPECT_EQ(stage.takeFaults(), Log{});
}

TEST_F(Engine, MissingThingsAreFaultsAndBadScriptsAreErrors) {
    clips.add("Scene", 2).stops = {1};
    const auto scene = start("Scene");

    EXPECT_FALSE(scene->clip().find("ghost"));
    EXPECT_EQ(stage.takeFaults().size(), 0U);
    // The whole chain through the missing child counts as one fault. The unknown label and frame 3
    // of a two-frame clip add one each, which makes three.
    scene->child("ghost")["deeper"].play();
    scene->clip().gotoAndPlay("nowhere");
    scene->clip().gotoAndPlay(3);
    EXPECT_EQ(stage.takeFaults().size(), 3U);
    EXPECT_FALSE(scene->clip().isPlaying());

    EXPECT_THROW(stage.scripts["Ghost"], std::logic_error);
    EXPECT_THROW(stage.scripts["Scene"].at(3, [](const Clip&) {}), std::logic_error);
}

TEST_F(Engine, TheTapTargetFollowsTheTwoFlags) {
    // A hit on the unnamed box is reported as the figure itself, while the named face can be a
    // target of its own. The point 10,10 lies in both boxes and 90,90 in the large one alone.
    const ClipDefinition& figure = clips.add("Figure", 1, {box("", {0, 0, 100, 100}), box("face", {0, 0, 50, 50})});
    clips.add("Scene", 1, {box("floor", viewRect), placed("figure", figure)});
    const auto scene = start("Scene");
    const struct {
        Taps taps;
        const char* onFace;
        const char* onBody;
    } cases[] = {{{true, true}, "face", "figure"},
                 {{true, false}, "figure", "figure"},
                 {{false, true}, "face", "floor"},
                 {{false, false}, "floor", "floor"}};
    for (const auto& c : cases) {
        scene->child("figure").setTaps(c.taps.self, c.taps.children);
        EXPECT_EQ(stage.targetAt({10, 10}).name(), c.onFace);
        EXPECT_EQ(stage.targetAt({90, 90}).name(), c.onBody);
    }

    // A fully transparent object still takes taps; hiding it is what removes it as a target.
    scene->child("floor").setAlpha(0);
    EXPECT_EQ(stage.targetAt({200, 200}).name(), "floor");
    scene->child("floor").hide();
    EXPECT_FALSE(stage.targetAt({200, 200}));
    EXPECT_TRUE(scene->child("floor").contains({200, 200})) << "box tests ignore visibility";
}

/// A unit's reader keeps boxes and stances within bounds; a tap must still miss where their arithmetic would not.
TEST_F(Engine, ATapThatLandsBeyondAllNumbersIsAMiss) {
    // The bottom edge is 1e37 + 3.4e38 = 3.5e38, above the float limit of about 3.4028e38, so the
    // sum becomes infinite. The tap's x of 400 lies inside the width, which leaves y to decide.
    const Picture endless{.name = "endless", .box = {0, 1e37F, 800, 3.4e38F}, .hitMask = {1, 1, {true}}};
    Placement squashed{.name = "endless", .content = &endless, .lastFrame = 99};
    // Finite, but its inverse sends any tap past the largest float, where the box, added up, also ends.
    squashed.stances = {{Matrix{1, 0, 0, 1e-8F, 0, -1e31F}}};
    clips.add("Scene", 1, {squashed});
    const auto scene = start("Scene");
    EXPECT_FALSE(stage.targetAt({400, 240}));
}

TEST_F(Engine, AFigureThatIsTappedWholeStaysOffOnceCodeHasSwitchedItOff) {
    clips.add("Figure", 2).taps = Taps{true, false};
    Clip figure;
    stage.handle([&] {
        figure = stage.root().addNew("Figure");
        // Set in the step that creates the figure, and then kept while two ticks wrap the clip
        // back to frame 1: the taps of the definition must not be applied again over it.
        figure.setTaps(false);
    });
    tick(2);
    EXPECT_EQ(figure.taps(), (Taps{false, false}));
}

TEST_F(Engine, PointerEventsBubbleAndADraggedObjectIsThereFirst) {
    clips.add("Scene", 1, {box("left", {0, 0, 100, 100}), box("right", {100, 0, 100, 100}), box("item", {0, 0, 9, 9})});
    const auto scene = start("Scene");
    const Clip item = scene->child("item");
    // The dragged item sits under the pointer, so without this it would become the target in place
    // of the box below.
    item.setTaps(false);
    item.startDrag();
    for (const auto type : {event::down, event::click, event::out, event::swipe}) {
        scene->listen(stage.root(), type, [&](const Event& event) {
            // The dragged object is moved before listeners are called, so a handler can rely on
            // its position matching the pointer.
            EXPECT_EQ(item.position(), event.pointer);
            log.push_back(std::string(event.type) + " " + event.target.name());
        });
    }

    stage.pointerDown({20, 50});
    stage.pointerUp({25, 50});
    stage.pointerDown({20, 50});
    // Released over the other box, the press ends as an out and a swipe, both aimed at the object
    // that was pressed, and gives no click.
    stage.pointerUp({150, 60});
    EXPECT_EQ(log, (Log{"pointerDown left", "click left", "pointerDown left", "pointerOut left", "swipe left"}));
}

TEST_F(Engine, AHiddenMaskMovesAndClipsTapsAndAMirroredChildKeepsItsBox) {
    clips.add("Scene", 1, {box("bones", viewRect), box("window", {0, 0, 50, 50})});
    const auto scene = start("Scene");
    const Clip window = scene->child("window");
    scene->child("bones").setMask(window);
    window.hide();
    window.moveTo({300, 100});
    // Mirroring about the origin at x 300 makes the window cover 250 to 300. That is why 260 hits
    // the bones and 310 misses, though the bones fill the view.
    window.setScale(-1, 1);

    EXPECT_EQ(window.bounds(), (Rect{250, 100, 50, 50}));
    EXPECT_EQ(stage.targetAt({260, 110}).name(), "bones");
    EXPECT_FALSE(stage.targetAt({310, 110}));
}

TEST_F(Engine, BetweenTicksDrawingShowsTheWholeFrameAsRulesAndSnapshotsDo) {
    Placement sliding = box("ball", {0, 0, 10, 10});
    sliding.stances = {{Matrix::placed({0, 0})}, {Matrix::placed({40, 0})}};
    clips.add("Scene", 2, {sliding});
    const auto scene = start("Scene");
    stage.setFrameRate(10);
    stage.root().addSnapshot(scene->clip());
    const auto drawnX = [&](std::size_t index) {
        DrawList list;
        stage.draw(list);
        return std::get<draw::Fill>(list.at(index)).matrix.tx;
    };

    // At 10 frames a second a tick lasts 100ms, so none has passed. A blend between the two
    // stances would draw the ball at 30.
    stage.advance(75ms);
    EXPECT_FLOAT_EQ(drawnX(0), 0);
    EXPECT_EQ(scene->child("ball").x(), 0);
    tick();
    EXPECT_FLOAT_EQ(drawnX(0), 40);
    // The snapshot was taken on frame 1 and keeps showing the ball at 0 after the scene has moved
    // on.
    EXPECT_FLOAT_EQ(drawnX(2), 0);
}

TEST_F(Engine, ALookIsAskedAtEveryDrawingWithTheLastTicksTimeAndChangesNothingButThePicture) {
    clips.add("Shadow", 1, {box("", {-5, -1, 10, 2})});
    clips.add("Scene", 1, {box("card", {-10, -10, 20, 20})});
    const auto scene = start("Scene");
    const Clip card = scene->child("card");
    const Clip shadow = scene->clip().addNew("Shadow");
    shadow.hide();
    card.moveTo({100, 100});
    // The matrix works about the card's own origin, and the underlay's matrix about that same
    // point without the card's own lift or scale.
    card.setLook([&](Duration now) {
        return Look{Matrix::placed({0, -static_cast<float>(now / 1ms)}, {2, 2}), 0.5F,
                    Underlay{shadow, Matrix::placed({0, 10}, {3, 3}), 0.4F}};
    });
    const auto drawn = [&] {
        DrawList list;
        stage.draw(list);
        return list;
    };
    const auto boxOf = [](const draw::Command& command) {
        const auto& fill = std::get<draw::Fill>(command);
        return fill.matrix.apply(fill.box);
    };

    stage.setFrameRate(10);
    // One tick passes, at 100ms, and the look is given 100 rather than 105. The card's top edge is
    // then 100 - 100 - 2 * 10 = -20.
    stage.advance(105ms);
    DrawList list = drawn();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(boxOf(list[0]), (Rect{85, 107, 30, 6})) << "the hidden shadow, first and where the card stands";
    EXPECT_FLOAT_EQ(std::get<draw::Fill>(list[0]).alpha, 0.4F);
    EXPECT_EQ(boxOf(list[1]), (Rect{80, -20, 40, 40})) << "twice as large about its origin, and higher";
    EXPECT_FLOAT_EQ(std::get<draw::Fill>(list[1]).alpha, 0.5F);
    EXPECT_EQ(card.bounds(), (Rect{90, 90, 20, 20}));
    EXPECT_EQ(stage.targetAt({92, 108}), card);
    EXPECT_NE(stage.targetAt({85, 80}), card) << "drawn there, but not there";

    stage.advance(90ms);
    EXPECT_FLOAT_EQ(boxOf(drawn()[1]).y, -20) << "no tick has passed";
    // The total is now 205ms, so the second tick has passed and the top edge is 100 - 200 - 20 =
    // -120.
    stage.advance(10ms);
    EXPECT_FLOAT_EQ(boxOf(drawn()[1]).y, -120);
    card.setLook({});
    // Without the look the underlay goes too, and the shadow, being hidden, is not drawn by
    // itself.
    EXPECT_EQ(drawn().size(), 1);
}

TEST_F(Engine, TimersAndTweensRunBetweenTicksAndAStallIsNotMadeUp) {
    const auto scene = start({});
    stage.setFrameRate(10);
    Timer timer(*scene);
    Tween tween(*scene);
    // Starts outside the range of the tween, so a callback that never ran would show.
    float share = -1;
    scene->listen(scene->clip(), event::tick, [&](const Event&) { log.push_back("tick"); });
    timer.start(40ms, 3, [&] { log.push_back("timer"); });
    tween.start(
        400ms, ease::out, [&](float now) { share = now; }, [&] { log.push_back("done"); });

    // Ten seconds count as a single 100ms tick. With the next tick 200ms have passed, half of the
    // tween, and easing out gives 1 - 0.5 * 0.5 = 0.75.
    stage.advance(10s);
    tick();
    EXPECT_FLOAT_EQ(share, 0.75F);
    tick(2);
    EXPECT_EQ(share, 1);
    // The timer fires at 40, 80 and 120ms, so its third call falls between the first two ticks.
    // The tween ends at 400ms, exactly on the fourth tick, and reports done before that tick's
    // listeners run.
    EXPECT_EQ(log, (Log{"timer", "timer", "tick", "timer", "tick", "tick", "done", "tick"}));
}

}  // namespace
}  // namespace wumble
