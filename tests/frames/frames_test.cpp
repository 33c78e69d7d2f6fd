// A frame is drawn only when it would look different, and nobody can tell: over stretches of play, at 60 frames a
// second, a screen that draws every frame whole and one that draws only what `ShownPicture` lets through, and only
// where the list changed, over the picture it keeps, show the same pixels after every frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/display/shown_picture.h"
#include "platform/display/stage.h"
#include "platform/sdl/canvas.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr Colour paper{255, 255, 255};
// Small, to keep the test quick; the renderer picks the baked size of each picture for it, as for a window.
constexpr int width = 320;
constexpr int height = 192;

/// Stands in for the window's loop: each tick becomes the display's frames up to and including it.
class TwoScreens {
public:
    explicit TwoScreens(Driver& game) : game(game), stage(game.platform().stage) {
        game.passTick = [this] { this->game.passTickInFrames([this] { frame(); }); };
    }

    int framesDrawn() const { return drawn; }
    int framesCompared() const { return compared; }
    /// Frames of which part of the list lies unseen beneath a picture of the whole view.
    int framesHiding() const { return hiding; }
    /// The frames at which the two screens differed, by the stage's time in milliseconds.
    const std::vector<std::string>& differences() const { return differing; }

private:
    void frame() {
        stage.draw(list);
        if (ShownPicture::seenPart(list).size() < list.size()) ++hiding;
        everyFrame.clear(paper);
        everyFrame.draw(list);
        if (shown.differs(list)) {
            onChange.drawChanges(list, paper);
            shown.show(list);
            ++drawn;
        }
        ++compared;
        if (everyFrame.pixels() != onChange.pixels()) differing.push_back(std::to_string(stage.now() / 1ms));
    }

    Driver& game;
    Stage& stage;
    Canvas everyFrame{game.platform().content, width, height};
    Canvas onChange{game.platform().content, width, height};
    ShownPicture shown;
    DrawList list;
    int drawn = 0;
    int hiding = 0;
    int compared = 0;
    std::vector<std::string> differing;
};

TEST(Frames, FromTheLogoToATutorialCardEveryPictureIsShownAsWhenEveryFrameIsDrawn) {
    Driver game;
    TwoScreens screens(game);
    Player child(game);
    // The logo's 30 ticks a second, the welcome screen, the gift and the pan over the cards, a swipe of the kinetic
    // list, and a card's tutorial.
    stories::fromTheLogoToTheCards(child);
    stories::takeTheGift(child);
    game.swipe({600, 240}, {300, 240}, 20);
    child.wait(60);
    stories::chooseLevel(child, 1);
    child.wait(60);

    EXPECT_THAT(screens.differences(), IsEmpty());
    EXPECT_GT(screens.framesCompared(), 4000);
    RecordProperty("framesCompared", screens.framesCompared());
    RecordProperty("framesDrawn", screens.framesDrawn());
    EXPECT_LT(screens.framesDrawn(), screens.framesCompared() / 2);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(Frames, InAStageEveryPictureIsShownAsWhenEveryFrameIsDrawnAndThePausedStageIsNotSeen) {
    Driver game({.stage = 2});
    TwoScreens screens(game);
    // A dawdler, who misses before each drop: a held thing's sway, the glide back, the pointer, the drops, and then
    // the pause screen.
    Player child(game, Pace::dawdling);
    child.awaitBubble("hintH", "fr_seaSaw");
    child.pick("hitPickBoth");
    child.wait(30);
    for (int step = 0; step <= 10; ++step) game.move({300 + 20.0F * step, 60});
    child.dropOn("hitKeepBoth");
    child.wait(24);

    ASSERT_TRUE(game.tap("btnPause"));
    child.wait(36);  // The pause screen comes to rest.
    // Beneath the pause screen's picture of it the stage plays on unseen, and only the pause screen's own buttons,
    // which beckon, are drawn, once a tick.
    const int drawnBefore = screens.framesDrawn();
    const int framesBefore = screens.framesCompared();
    const int hiddenBefore = screens.framesHiding();
    child.wait(120);
    EXPECT_LE(screens.framesDrawn() - drawnBefore, 120);
    EXPECT_EQ(screens.framesHiding() - hiddenBefore, screens.framesCompared() - framesBefore);
    game.move({300, 300});
    child.wait(12);
    ASSERT_TRUE(game.tap("btnPlay"));
    child.wait(60);

    EXPECT_THAT(screens.differences(), IsEmpty());
    EXPECT_GT(screens.framesCompared(), 1500);
    RecordProperty("framesCompared", screens.framesCompared());
    RecordProperty("framesDrawn", screens.framesDrawn());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

}  // namespace
}  // namespace wumble
