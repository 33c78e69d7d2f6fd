// The menus, played by the pointer and the back key.

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "shell/settings.h"
#include "support/grown_up.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Optional;

constexpr std::string_view music = "WelcomeSound_WumbleCat";
constexpr std::string_view buttonSound = "SelectionSound_WumbleCat";
// Ends in a dot so that a button's name can be added directly.
const std::string tray = "welBtns.BtnSetting.inbtns.";

class Menu : public testing::Test {
protected:
    // Tests start with the intro over, because the menu's buttons do not answer while it plays.
    void SetUp() override { waitForIntro(); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    void waitForIntro() {
        // A timeout here ends only this function. Called from `SetUp` it also keeps the test body
        // from running, but a test that calls it itself goes on after the failure.
        ASSERT_TRUE(game.tickUntil([&] { return game.find("welBtns").isAt("end"); }));
    }
    void openTray() {
        game.tap("welBtns.BtnSetting");
        // Gives the tray time to open before one of its buttons is tapped.
        game.tick(8);
    }
    /// Taps a button of the menu or, by way of the gear, of its tray.
    void choose(const std::string& button) {
        // The menu's own button is preferred: "BtnRate" is tapped as `welBtns.BtnRate`, while
        // "BtnCredit" is found only in the tray, as `welBtns.BtnSetting.inbtns.BtnCredit`.
        if (game.isShown("welBtns." + button)) {
            game.tap("welBtns." + button);
        } else {
            openTray();
            game.tap(tray + button);
        }
    }
    std::string screen() const { return game.status().screen; }

    Driver game{{.screen = "welcome"}};
};

TEST_F(Menu, EveryScreenCoversTheMenuAndLeadsBackByItsButtonAndByTheBackKey) {
    const Point play = game.centreOf("welBtns.BtnPlay");
    const struct {
        std::string button, state, wayBack;
    } screens[] = {{"BtnParent", "parent", "BtnBack"},
                   {"BtnInstruction", "inst", "BtnBack"},
                   {"BtnCredit", "credit", "BtnBack"},
                   {"BtnRate", "rateScreen", "BtnBack"},
                   {"BtnRate", "rateScreen", "BtnNo"}};
    for (const auto& each : screens) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(each.button);
            choose(each.button);
            // Aims at the play button that lies beneath. A screen that let the tap through would
            // not leave the state as it is.
            game.tap({play.x, play.y - 50});
            EXPECT_EQ(screen(), each.state);
            // The cast gives both arms of the conditional the same type, void.
            byKey ? game.back() : void(game.tap(each.wayBack));
            EXPECT_EQ(screen(), "menu");
            waitForIntro();
        }
    }
    // Five rows, each left in two ways, make ten returns to the menu, and none of them may start
    // the music again.
    EXPECT_EQ(std::ranges::count(game.audio().started, music), 1);
}

TEST_F(Menu, TheIntroHoldsTheButtonsBackAndIsSkippedOnceItHasBeenSeen) {
    choose("BtnParent");
    game.back();
    // The first return plays the intro again, although `SetUp` has already waited for one. Seven
    // ticks in, the play button must still be deaf.
    game.tick(7);
    game.tap("welBtns.BtnPlay");
    EXPECT_EQ(screen(), "menu");

    waitForIntro();
    choose("BtnInstruction");
    game.back();
    // Tapped without waiting after the second return: by now the buttons have to answer at once.
    game.tap("welBtns.BtnRate");
    EXPECT_EQ(screen(), "rateScreen");
}

TEST_F(Menu, TheBackKeyAsksBeforeLeaving) {
    game.back();
    // The second press finds the question already open and must neither close it nor leave the
    // application.
    game.back();
    EXPECT_EQ(screen(), "exitScreen");
    EXPECT_FALSE(game.tapPoint("welBtns.BtnSetting"));
    game.tap("btnNo");
    EXPECT_EQ(screen(), "menu");
    EXPECT_FALSE(game.application().exited);

    game.back();
    game.tap("btnYes");
    EXPECT_TRUE(game.application().exited);
}

TEST_F(Menu, TheTrayClosesByTheGearOrATapBesideIt) {
    for (const char* closer : {"welBtns.BtnSetting.BtnSetting", "hitAll"}) {
        openTray();
        EXPECT_TRUE(game.tapPoint(tray + "BtnCredit"));
        game.tap(closer);
        EXPECT_FALSE(game.isShown(tray + "BtnCredit"));
    }
}

TEST_F(Menu, TheSwitchesActAtOnceAndHoldForTheRestOfTheRun) {
    openTray();
    // In both switches the first half, `s1` or `s3`, turns the sound off and the second, `s2` or
    // `s4`, turns it on again.
    game.tap(tray + "soundBn.s1");
    game.tap(tray + "soundBnEffects.s3");
    // No tick is awaited before this check: the music that is already playing has to fall silent
    // with the tap.
    EXPECT_THAT(game.audio().volumeOf(music), Optional(0));

    game.tap("welBtns.BtnPlay");
    ASSERT_TRUE(game.tickUntil([&] { return screen() == "selection"; }));
    game.back();
    EXPECT_THAT(game.audio().volumeOf(music), Optional(0));

    openTray();
    game.tap(tray + "soundBn.s2");
    game.tap(tray + "soundBnEffects.s4");
    // Tapped for its sound, so that a button sound made after the switch was turned on can be
    // measured below.
    game.tap("welBtns.BtnAddGame");
    EXPECT_THAT(game.audio().volumeOf(music), Optional(FloatEq(0.3F)));
    EXPECT_THAT(game.audio().volumeOf(buttonSound), Optional(FloatEq(0.8F)));
}

TEST_F(Menu, IsSilentWhileTheApplicationIsAway) {
    game.deactivate();
    EXPECT_EQ(screen(), "menu");
    EXPECT_THAT(game.audio().volumeOf(music), Optional(0));
    game.activate();
    // 0.7 times 0.3 is 0.21: after the return the music plays at seven tenths of the 0.3 that the
    // switch gives it in the test above.
    EXPECT_THAT(game.audio().volumeOf(music), Optional(FloatEq(0.7F * 0.3F)));
}

TEST_F(Menu, EachLinkOpensItsPageOnceAGrownUpHasWorkedOutTheSum) {
    using namespace settings;
    // Empties the browser's list at its end, so each call sees just the page of its own link. The
    // ASSERT leaves only this lambda, not the test.
    const auto throughTheGate = [&](std::string_view page) {
        ASSERT_TRUE(game.isShown("sum"));
        EXPECT_THAT(game.browser().opened, IsEmpty()) << "nothing opens before the answer";
        answerAsAGrownUp(game);
        EXPECT_THAT(game.browser().opened, ElementsAre(page));
        EXPECT_FALSE(game.find("sum")) << "and the question closes with it";
        game.browser().opened.clear();
    };
    for (const auto& [button, page] : {std::pair{"BtnFacebook", socialPage}, {"BtnMoreGame", GPMore}}) {
        choose(button);
        throughTheGate(page);
    }
    choose("BtnCredit");
    // This button leads to no page by itself and so must not ask for the sum, unlike the three
    // tapped after it.
    game.tap("btnUrl");
    EXPECT_FALSE(game.find("sum"));
    for (const auto& [button, page] : {std::pair{"ourURL", siteURL}, {"btnKWGUrl", KWGLogo}, {"btnQRMUrl", QRMLogo}}) {
        game.tap(button);
        throughTheGate(page);
    }
    game.tap("BtnBack");
    choose("BtnRate");
    for (const char* button : {"BtnYes1", "BtnYes2"}) {
        game.tap(button);
        throughTheGate(GPGame);
    }
    EXPECT_EQ(screen(), "rateScreen");
}

TEST_F(Menu, AWrongAnswerTheCrossAndTheBackKeyCloseTheQuestionAndOpenNothing) {
    choose("BtnRate");
    // Each way has to end with the question closed, since the next turn of the loop opens it anew
    // from the same button.
    const std::pair<const char*, void (*)(Driver&)> ways[] = {
        {"a wrong answer", [](Driver& game) { answerAsAGrownUp(game, false); }},
        {"the cross", [](Driver& game) { game.tap("gateClose"); }},
        {"the back key", [](Driver& game) { game.back(); }},
        {"taps beside the keys",
         [](Driver& game) {
             for (const Point point : {Point{20, 20}, Point{400, 460}, Point{200, 300}}) game.tap(point);
             EXPECT_TRUE(game.isShown("sum")) << "they only miss";
             // The misses leave the question open, so this case closes it by the cross to meet the
             // checks that all ways share.
             game.tap("gateClose");
         }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        game.tap("BtnYes2");
        ASSERT_TRUE(game.isShown("sum"));
        EXPECT_THAT(game.tapPoint("BtnNo"), std::nullopt) << "it lies over everything";
        closeIt(game);
        EXPECT_FALSE(game.find("sum"));
        EXPECT_EQ(screen(), "rateScreen") << "the back key only closed the question";
    }
    EXPECT_THAT(game.browser().opened, IsEmpty());
}

TEST_F(Menu, AnAddressRefusedAfterTheAnswerChangesNothing) {
    choose("BtnRate");
    // Forgets the sounds made on the way here, so that the single button sound expected below
    // belongs to the tap on "BtnYes2".
    game.audio().started.clear();
    game.browser().refuses = true;
    game.tap("BtnYes2");
    EXPECT_THAT(game.audio().started, ElementsAre(buttonSound)) << "the tap is taken, by the question";
    answerAsAGrownUp(game);
    EXPECT_THAT(game.browser().opened, IsEmpty());
    EXPECT_FALSE(game.find("sum"));

    game.browser().refuses = false;
    // The same button has to work again once the browser accepts: a refusal must not leave the
    // link or the question blocked.
    game.tap("BtnYes2");
    answerAsAGrownUp(game);
    EXPECT_THAT(game.browser().opened, ElementsAre(settings::GPGame));
    EXPECT_EQ(screen(), "rateScreen");
}

TEST_F(Menu, TheParentsPagesTurnBySwipingAndDoNotWrap) {
    choose("BtnParent");
    const Point left{200, 250};
    const Point right{600, 250};
    std::vector<int> pages;
    // From page 1: a swipe back stays at 1, three onwards give 2, 3 and 4, a fourth stays at 4,
    // and one back gives 3.
    for (const bool onwards : {false, true, true, true, true, false}) {
        onwards ? game.swipe(right, left) : game.swipe(left, right);
        pages.push_back(game.clip("inpanel").frame());
        EXPECT_EQ(game.clip("panelCircle").frame(), pages.back());
    }
    EXPECT_THAT(pages, ElementsAre(1, 2, 3, 4, 4, 3));
}

TEST(YouWin, OnlyTheBackKeyLeavesIt) {
    // Starts a driver of its own, because the `Menu` fixture would begin on the welcome screen and
    // wait for its intro.
    Driver game({.screen = "youWin"});
    game.tap({400, 240});
    EXPECT_EQ(game.status().screen, "youWin");
    EXPECT_TRUE(game.isPlaying("WinSound_WumbleCat"));
    game.back();
    EXPECT_EQ(game.status().screen, "menu");
    // The list is exact: the win sound has to stop on leaving, and the back key adds no button
    // sound.
    EXPECT_THAT(game.audio().playing(), ElementsAre(music));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

}  // namespace
}  // namespace wumble
