// The frame around a stand-in activity: the stage table, the activity's events and the pause.

#include <gmock/gmock.h>

#include "game/frame/wumble_cat.h"
#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/sdl/folders.h"
#include "platform/services/analytics.h"
#include "platform/services/platform.h"
#include "platform/services/store.h"
#include "playtest/probing.h"
#include "playtest/simulated_services.h"
#include "shell/settings.h"
#include "support/grown_up.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Optional;
using Step = Step_WumbleCat;

/// Fills the view, and writes what reaches it into `nextAction`.
struct StandIn : Step {
    // `send` and the tests find the activity by this name, so `objectAt(stage, "standIn")` depends
    // on it.
    StandIn(Stage& stage, GameGlobals& game) : Step(stage, game, "Paper") { clip().setName("standIn"); }

    // Each event adds one word and a space, so the order of events can be read as one string, such
    // as "init down up ". `heard` fetches it through the frame's status.
    void init() override { nextAction += "init "; }
    void onDown(const Event& /*event*/) override { nextAction += "down "; }
    void onUp(const Event& /*event*/) override { nextAction += "up "; }
    void onEnter(const Event& /*event*/) override { nextAction += "tick "; }
    void onBackPressed_Step() override { nextAction += "back "; }
};

// Only records the screen that the frame asks for and opens nothing, so a test can read the
// request from `requiredScreen` afterwards.
struct Host : Bridge {
    using Bridge::Bridge;
    void loadRequiredGame(std::string_view screen) override { requiredScreen = screen; }
};

class GameFrame : public testing::Test {
protected:
    // A fatal failure in `SetUp` keeps the test body from running, so no test goes looking for
    // clips in a unit that did not load.
    void SetUp() override { ASSERT_TRUE(content.load("shell") && content.load("game")); }
    void TearDown() override { EXPECT_THAT(stage.takeFaults(), IsEmpty()); }

    /// Through the tutorial card, as a level begins.
    void begin(int firstStage) {
        // Also the mark for "no screen asked for": tests that find "tutorial" here after the back
        // key know that `loadRequiredGame` was not called.
        shell.requiredScreen = "tutorial";
        shell.selectedLevel = firstStage;
        stage.handle([&] {
            frame = makeActor<WumbleCat>(shell, [](Stage& stage, GameGlobals& game) -> ActorPtr<Step> {
                return makeActor<StandIn>(stage, game);
            });
            frame->Main();
        });
        // The release of this tap may already reach the new activity as "up ". A test that
        // compares all of `heard` has to allow for that.
        tap("btnStart");
    }

    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }
    // An object that offers no point to tap makes `value()` throw, so a covered or hidden button
    // fails the test instead of being passed over.
    void tap(std::string_view path) { tap(findTapPoint(stage, objectAt(stage, path)).value()); }
    void back() {
        stage.handle([&] { frame->onBackPressed_Game(); });
    }
    // The clip is looked up at each call, so after a change of stage the event comes from the
    // activity that is there now.
    void send(std::string_view type) {
        stage.handle([&] { objectAt(stage, "standIn").dispatch(type); });
    }
    void goOnTo(int next) {
        // The event carries nothing but its type, so the number of the next stage has to be in the
        // shared globals before it is sent.
        game.currentLevel = next;
        send(Step::START_LEVEL);
    }
    std::string heard() const { return frame->status().next; }

    // The order of these members matters. Each is built from ones above it, and destruction runs
    // backwards, so `frame` goes first, while the shell, platform and stage that it uses still
    // exist.
    Content content{unitsFolder()};
    Stage stage{content, 1};
    SimulatedAudio audio{stage, content};
    MemoryStore store;
    SimulatedDialogs dialogs{stage};
    SimulatedBrowser browser;
    NoAnalytics analytics;
    SimulatedApplication application;
    SoleClaim claim;
    Platform platform{stage, content, audio, store, dialogs, browser, analytics, application, claim};
    Host shell{platform, store};
    GameGlobals& game = shell.lasting<GameGlobals>();
    ActorPtr<WumbleCat> frame;
};

// Compares what was started, not only what is playing, so a needless restart shows. Stages 3 to 6
// are four stages with three entries: two neighbours share a music, which must run on between
// them.
TEST_F(GameFrame, EachLevelStartsItsMusicsOnceAndInOrder) {
    const struct {
        std::vector<int> stages;
        std::vector<std::string> musics;
    } levels[] = {
        {{1, 2}, {"Library"}},
        {{3, 4, 5, 6}, {"Living1", "Treatment1", "Living1"}},
        {{7, 8, 9}, {"Hospital", "Treatment2", "Hospital"}},
        {{10, 11, 12}, {"Bathroom"}},
        {{13, 15, 17, 16, 18, 14}, {"Living3", "CookingDinning", "Living3", "Dinning", "Living3", "Diary"}},
    };
    for (auto level : levels) {
        // All the levels run in one fixture, so the sounds and the record of the level before have
        // to go before the next begins.
        audio.stopAll();
        audio.started.clear();
        begin(level.stages.front());
        for (const int next : std::span(level.stages).subspan(1)) goOnTo(next);

        // `level` is a copy of the row, which is why its names can be completed here although the
        // table is const.
        for (std::string& music : level.musics) music += "_WumbleCat";
        std::erase(audio.started, "SelectionSound_WumbleCat");
        EXPECT_EQ(audio.started, level.musics);
        EXPECT_THAT(audio.playing(), testing::Contains(level.musics.back()));
    }
}

TEST_F(GameFrame, ReplayStartsTheMusicAgain) {
    begin(3);
    game.isReplayCalled = true;
    goOnTo(3);
    // Two starts but only one music playing: the first has to be stopped before the second begins.
    // The flag is spent by the replay.
    EXPECT_THAT(audio.playing(), ElementsAre("Living1_WumbleCat"));
    EXPECT_EQ(std::ranges::count(audio.started, "Living1_WumbleCat"), 2);
    EXPECT_FALSE(game.isReplayCalled);
}

TEST_F(GameFrame, AStageSetsTheAppearanceOrKeepsIt) {
    shell.gameData.currentGoodies = "goodie2";
    begin(7);
    EXPECT_EQ(game.rightLeg, "bandage_blood");
    EXPECT_EQ(game.currentGoodies, "normal");

    // Differs from what stage 7 has set, so it would show if stage 8 set the leg again.
    game.rightLeg = "bandage";
    goOnTo(8);
    EXPECT_EQ(game.rightLeg, "bandage");

    game.currentGoodies = "goodie3";
    goOnTo(10);
    EXPECT_TRUE(game.DRESS_CHANGED);
    EXPECT_EQ(game.currentGoodies, "goodie3");
}

TEST_F(GameFrame, SavesTheGoodieOnlyWhenTheHospitalAsks) {
    begin(1);
    game.TotalPaws = 170;
    game.isLevel3Done = true;
    game.recentlyPlayedLevel = "Level4";
    game.currentGoodies = "goodie5";
    send(Step::UPDATE_DATA);
    send(Step::UPDATE_DATA1);
    // The whole record is compared, so its goodie must still be the default: in stage 1 neither
    // event may save "goodie5". `isLevel3Done` arrives at index 2 of `isLevelDone`.
    EXPECT_EQ(shell.gameData, (Progress{.TotalPaws = 170, .isLevelDone = {false, false, true}}));
    EXPECT_EQ(shell.recentlyPlayedLevel, "Level4");

    goOnTo(9);
    // Set again after the stage has begun, because a stage may overwrite the goodie as it starts,
    // as stage 7 does.
    game.currentGoodies = "goodie5";
    send(Step::UPDATE_DATA1);
    EXPECT_EQ(shell.gameData.currentGoodies, "goodie5");
}

TEST_F(GameFrame, AReplacedActivityIsNotHeardAnyMore) {
    begin(1);
    stage.handle([&] {
        // The clip is held across both events. The first replaces its activity, so the second
        // comes from one that is gone and must not move the game out of "game".
        const Clip first = objectAt(stage, "standIn");
        first.dispatch(Step::START_LEVEL);
        first.dispatch(Step::GO_WELCOME);
    });
    EXPECT_EQ(game.GameState, "game");
    EXPECT_EQ(heard(), "init ");
}

TEST_F(GameFrame, TheBackKeyReachesTheActivityOnlyInAPanel) {
    begin(3);
    game.setGameState("toysPannel");
    back();
    EXPECT_EQ(shell.requiredScreen, "tutorial");

    game.setGameState("game");
    back();
    EXPECT_EQ(shell.requiredScreen, "selection");
    // Two presses but one "back ": the press in the panel reached the activity, the other went to
    // the frame and asked for the selection screen.
    EXPECT_THAT(heard(), testing::MatchesRegex("init (up )?back "));
}

TEST_F(GameFrame, APauseIsSilentAndKeepsTapsButNotTicksFromTheActivity) {
    begin(1);
    const std::string before = heard();
    send(Step::GAME_PAUSE);
    // The same point is tapped again after the pause and is heard then, so the silence here is due
    // to the pause and not to a missed tap.
    tap(Point{20, 200});
    stage.advanceOneTick();
    EXPECT_EQ(heard(), before + "tick ");

    // Coming back to the application must not bring the sound back while the pause screen is still
    // up.
    stage.notify(event::activate);
    EXPECT_THAT(audio.volumeOf("Library_WumbleCat"), Optional(0));

    tap("soundBnEffects.s3");
    tap("btnPlay");
    EXPECT_EQ(game.GameState, "game");
    EXPECT_THAT(audio.volumeOf("Library_WumbleCat"), Optional(FloatEq(0.3F)));
    EXPECT_THAT(audio.volumeOf("SelectionSound_WumbleCat"), Optional(0));
    tap(Point{20, 200});
    EXPECT_THAT(heard(), testing::EndsWith("down up "));

    send(Step::GAME_PAUSE);
    // The switch was left off by the tap on `s3`, so the next pause screen has to show its other
    // half, `s4`.
    EXPECT_TRUE(objectAt(stage, "soundBnEffects.s4").isShown());
}

TEST_F(GameFrame, APauseReturnsToTheOpenPanelEvenAfterLeavingTheApplication) {
    begin(3);
    game.setGameState("toysPannel");
    send(Step::GAME_PAUSE);
    // The game is paused already when this second cause arrives. If "pause" were now taken as the
    // state to return to, the back key would never lead to the panel.
    stage.notify(event::deactivate);
    back();
    EXPECT_EQ(game.GameState, "toysPannel");
}

TEST_F(GameFrame, WhatHappensBeneathThePauseScreenDoesNotEndThePause) {
    const std::function<void()> closePanel = [&] { game.setGameState("game"); };
    const std::function<void()> endStage = [&] { goOnTo(4); };
    for (const auto& happening : {closePanel, endStage}) {
        begin(3);
        game.setGameState("toysPannel");
        stage.notify(event::deactivate);
        happening();
        EXPECT_EQ(game.GameState, "pause");
        EXPECT_TRUE(findTapPoint(stage, objectAt(stage, "btnPlay")));

        // The panel was open when the pause began, yet the way back leads to "game", because that
        // is what the state beneath has become meanwhile.
        back();
        EXPECT_EQ(game.GameState, "game");
        EXPECT_FALSE(game.Paused);
        EXPECT_EQ(shell.requiredScreen, "tutorial");
    }
}

TEST_F(GameFrame, ThePauseScreensFingerComesBackWhenTheMouseMoves) {
    begin(1);
    send(Step::GAME_PAUSE);
    const Clip finger = objectAt(stage, "bigHand");
    for (int tick = 0; tick < 20; ++tick) stage.advanceOneTick();
    EXPECT_EQ(finger.frame(), finger.frameCount()) << "it has faded";

    stage.pointerMove({300, 200});
    EXPECT_EQ(finger.frame(), 1);
    EXPECT_EQ(finger.x(), 300);

    // The same pointer calls, but from a touch: the finger that follows a mouse has to be hidden
    // by the next tick.
    stage.pointerDown({320, 200}, Pointing::finger);
    stage.pointerUp({320, 200}, Pointing::finger);
    stage.advanceOneTick();
    EXPECT_FALSE(finger.isVisible()) << "a finger leaves none behind";
}

TEST_F(GameFrame, HomeOnThePauseScreenLeadsToTheMenu) {
    begin(7);
    send(Step::GAME_PAUSE);
    tap("BtnHome");
    EXPECT_EQ(shell.GameState, "menu");
    // Home leaves stage 7 altogether: the status reports stage 0 and the level goes from 7 back to
    // 1.
    EXPECT_EQ(frame->status().stage, 0);
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_THAT(audio.playing(), ElementsAre("WelcomeSound_WumbleCat", "SelectionSound_WumbleCat"));
}

TEST_F(GameFrame, TheCardPicturesItsStageAndItsLogoOpensTheSite) {
    shell.requiredScreen = "tutorial";
    shell.selectedLevel = 7;
    shell.gameData.TotalPaws = 160;
    stage.handle([&] {
        // Made without `begin`, since its tap on the start button would close the card that is
        // examined here.
        frame = makeActor<WumbleCat>(shell);
        frame->Main();
    });
    stage.advanceOneTick();
    EXPECT_EQ(objectAt(stage, "btnStart").parent().frame(), 7);
    EXPECT_EQ(objectAt(stage, "Coins.txtCoin").text(), "160");
    tap("circleLogo.btnLogo");
    EXPECT_THAT(browser.opened, IsEmpty()) << "before a grown-up has answered";
    // The keys are worked out from the sum on the screen, so the test holds for whichever sum is
    // asked.
    for (const std::string& key : keysOfTheAnswer(objectAt(stage, "sum"))) tap(key);
    EXPECT_THAT(browser.opened, ElementsAre(settings::KWGLogo));
}

}  // namespace
}  // namespace wumble
