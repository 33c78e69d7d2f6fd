// A child who cannot read is told what to do by what hops, twinkles and glows, and by the hint hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

using testing::IsEmpty;

constexpr const char* bubbles[] = {"hintH", "hintM",   "hintK",   "hintD",  "hintJ",
                                   "hint",  "bubbleH", "bubbleJ", "bubbleR"};

TEST(Cues, InACarryBubbleTheThingBeckonsUntilItIsHeldAndThenWhereItGoes) {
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

/// What a bubble pictures is no cue in the scene: the child must still find the thing.
bool isInABubble(const std::string& path) {
    const std::string first = path.substr(0, path.find('.'));
    return std::ranges::find(bubbles, first) != std::end(bubbles);
}

Rect grown(Rect box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

/// What the child means to touch: the smallest thing there that a finger can aim at, short of the whole room.
Rect targetOf(const Driver& game, Point touch) {
    constexpr float aimable = 40;
    constexpr float room = 800 * 480 / 4;
    const std::string carried = game.status().carrying;
    Rect target = grown({touch.x, touch.y, 0, 0}, aimable / 2);
    float smallest = room;
    for (const Clip& object : game.tree()) {
        const Rect box = object.bounds();
        const float area = box.width * box.height;
        if (!box.contains(touch) || box.width < aimable || box.height < aimable || area >= smallest) continue;
        if (object.name() == carried || object.name() == "bigHand" || isInABubble(object.path())) continue;
        target = box;
        smallest = area;
    }
    return target;
}

/// A drop area or tap zone there, which the hand may point at anywhere.
bool inTheSameZone(const Driver& game, Point touch, Point fingertip) {
    return std::ranges::any_of(game.tree(), [&](const Clip& zone) {
        return zone.name().starts_with("hit") && zone.contains(touch) && zone.contains(fingertip);
    });
}

/// A choice on a panel that stands open, lit, for its choices: each of them is right.
bool isOnAnOpenPanel(const Driver& game, Point touch) {
    struct Panel {
        std::string_view name;
        std::string_view open;
    };
    constexpr Panel panels[] = {{"bandAidOption", "bandAidStop2"},
                                {"biscuitOption", "biscuitStop2"},
                                {"toyOption", "toyStop2"},
                                {"treatOption", "treatStop2"},
                                {"balloonOpt", "balloonStop2"},
                                {"bZoom", "biscuitStop2"},
                                {"wigMC", "end"},
                                {"bowMC", "end"},
                                {"photo", "stopForSign"}};
    for (Clip above = game.platform().stage.targetAt(touch); above; above = above.parent()) {
        if (std::ranges::any_of(
                panels, [&](const Panel& panel) { return above.name() == panel.name && above.isAt(panel.open); })) {
            return true;
        }
    }
    return false;
}

/// The hint hand, or something that beckons, twinkles or glows, on what the child touches; else a choice on an open
/// panel, or a bubble that stands open. Empty where there is none.
std::string cueAt(const Driver& game, Point touch, bool rubs) {
    constexpr float reach = 24;
    const Rect target = targetOf(game, touch);
    for (const Clip& object : game.tree()) {
        const std::string path = object.path();
        if (isInABubble(path)) continue;
        if (object.name() == "hand") {
            const std::vector<Clip> shown = object.children();
            if (object.frame() == 1 || shown.empty()) continue;
            // The hand's own picture, which a carrying hand moves from the thing to where it goes.
            Clip tip = shown.back();
            while (!tip.children().empty()) tip = tip.children().back();
            const Point fingertip = tip.toView({});
            if (rubs) {
                // A hand that rubs or sweeps shows the stretch over which to move.
                const std::string& gesture = shown.back().className();
                if ((gesture == "RubHand" || gesture == "SweepingHand") &&
                    grown(object.bounds(), reach).contains(touch)) {
                    return path;
                }
            } else if (target.contains(fingertip) || grown({touch.x, touch.y, 0, 0}, reach).contains(fingertip) ||
                       inTheSameZone(game, touch, fingertip)) {
                return path;
            }
            continue;
        }
        const bool isCue = object.name() == "twinkle" ? true
                           : object.name() == "starAnim" || object.name() == "twinkles"
                               ? object.frame() != 1
                               : object.isAt("beckon") || object.hasGlow();
        // Where the spots to rub glow, that is their cue.
        if (isCue && (!rubs || object.hasGlow()) && grown(object.bounds(), reach).overlaps(target)) return path;
    }
    if (rubs) return {};
    if (isOnAnOpenPanel(game, touch)) return "an open panel";
    for (const char* name : bubbles) {
        const Clip bubble = game.find(name);
        if (bubble.isAt("canAct")) return std::string("bubble ") + name;
    }
    return {};
}

/// Every touch of the play-through that a stage waits for, as the child would make it if she waited up to three
/// seconds for a cue on what she means to touch. A rub is one touch, however many moves it takes. The buttons of the
/// pause and of the end cards stand for themselves.
TEST(Cues, EveryTouchThatAStageWaitsForHasACueOnItsTargetWithinThreeSeconds) {
    constexpr int threeSeconds = 36;
    Driver game;
    int ticks = 0;
    int lastTouch = -2;
    int moments = 0;
    std::vector<std::string> uncued;
    game.passTick = [&] {
        game.platform().stage.advanceOneTick();
        ++ticks;
    };
    game.beforePointer = [&](char action, Point touch) {
        const bool goesOn = action == 'u' || (action == 'm' && ticks - lastTouch <= 1);
        lastTouch = ticks;
        const Status now = game.status();
        if (goesOn || now.stage == 0) return;
        const std::string target = game.platform().stage.targetAt(touch).path();
        for (const char* card : {"blankMC", "levelUp", "btnPause"}) {
            if (target.find(card) != std::string::npos) return;
        }
        ++moments;
        int waited = 0;
        const bool rubs = action == 'm';
        while (cueAt(game, touch, rubs).empty() && waited < threeSeconds) {
            game.tick();
            ++waited;
        }
        if (cueAt(game, touch, rubs).empty()) {
            uncued.push_back("stage " + std::to_string(now.stage) + ", next \"" + now.next + "\", " +
                             (now.carrying.empty() ? "" : "carrying " + now.carrying + ", ") + "touching " + target +
                             " at " + std::to_string(static_cast<int>(touch.x)) + ", " +
                             std::to_string(static_cast<int>(touch.y)));
        }
        lastTouch = ticks;
    };

    Player child(game);
    stories::wholeGame(child);
    EXPECT_THAT(uncued, IsEmpty());
    EXPECT_GT(moments, 400);
}

}  // namespace
}  // namespace wumble
