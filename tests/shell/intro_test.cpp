// From the logo to the welcome screen, as a player meets it.

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "shell/settings.h"
#include "support/grown_up.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* startButton = "bar.bar1.start2";

// Frame 50 is the first on which the button works; at 49 a tap does nothing. A failed wait ends
// just this helper, and the calling test runs on.
void waitForStartButton(Driver& game) {
    ASSERT_TRUE(game.tickUntil([&] { return game.find("bar.bar1").frame() == 50; }));
}

TEST(Intro, LeadsFromTheLogoThroughTheStartButtonToTheWelcomeScreen) {
    Driver game;
    game.tick(129);
    EXPECT_TRUE(game.isShown("orbexIntro"));
    EXPECT_THAT(game.audio().started, ElementsAre("OrbexLogoSound"));
    // The logo stays for 129 ticks and goes with the 130th, together with its sound.
    game.tick();
    EXPECT_FALSE(game.find("orbexIntro"));
    EXPECT_THAT(game.audio().playing(), IsEmpty());

    ASSERT_TRUE(game.tickUntil([&] { return game.find("bar.bar1").frame() == 49; }));
    game.tap(startButton);
    EXPECT_EQ(game.status().screen, "preloader") << "the button is not ready yet";

    // One tick brings frame 50, and the same tap that did nothing before now takes the preloader
    // away.
    game.tick();
    EXPECT_TRUE(game.clip("bar.bar.coinAdd3").isPlaying());
    game.tap(startButton);
    EXPECT_FALSE(game.find("bar") || game.find("mc2"));
    game.tick(2);
    EXPECT_EQ(game.status().screen, "menu");
    EXPECT_TRUE(game.tickUntil([&] { return game.tapPoint("welBtns.BtnPlay").has_value(); }))
        << "the shell must not swallow the screens' taps";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(Intro, BackKeyAsksBeforeItExits) {
    Driver game;
    // The key is tried twice, during the logo and at the start button, so NO! must leave the game
    // able to ask again.
    game.back();
    ASSERT_TRUE(game.dialogs().open);
    EXPECT_EQ(game.dialogs().open->title, "Do you realy want to exit?");
    game.dialogs().choose("NO!");
    EXPECT_FALSE(game.application().exited);

    waitForStartButton(game);
    game.back();
    game.dialogs().choose("YES!");
    EXPECT_TRUE(game.application().exited);
}

TEST(Intro, LeavingSilencesTheLogoForGood) {
    Driver game;
    game.deactivate();
    game.activate();
    // Still 0 after activate(): coming back does not bring the sound up again, though the device
    // is kept awake.
    EXPECT_EQ(game.audio().volumeOf("OrbexLogoSound"), 0.F);
    EXPECT_TRUE(game.application().keptAwake);
}

TEST(Intro, BothFamilyLogosOpenTheFamilysSite) {
    Driver game;
    waitForStartButton(game);
    for (const char* logo : {"mc2.familyBadge", "mc2.familyName"}) {
        game.tap(logo);
        // Without a tap point the start button must be covered; the check after the loop shows
        // that the cover is gone once the question is answered.
        EXPECT_FALSE(game.tapPoint(startButton)) << "the question lies over the preloader";
        answerAsAGrownUp(game);
    }
    EXPECT_THAT(game.browser().opened, ElementsAre(settings::KWGLogo, settings::KWGLogo));
    EXPECT_TRUE(game.tapPoint(startButton));
}

}  // namespace
}  // namespace wumble
