// What looks ready acts: a card's button, a panel's choice or a waiting thing that a child can touch looks touchable
// only once a touch on it does something. Until then it comes in, or stays dim.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "support/stories/whole_game.h"

namespace wumble {
namespace {

struct Moment {
    const char* what;
    Start start;
    /// Played until `comes` holds, and no further.
    std::function<void(Player&)> story;
    std::function<bool(Driver&)> comes;
    std::string thing;
};

/// Plays the moment's story up to the tick on which its thing comes.
void playUntilItComes(Driver& game, const Moment& moment) {
    struct ItHasCome {};
    game.passTick = [&] {
        game.platform().stage.advanceOneTick();
        if (moment.comes(game)) throw ItHasCome{};
    };
    Player child(game);
    EXPECT_THROW(moment.story(child), ItHasCome) << moment.what << " never came";
    game.passTick = {};
}

/// How opaque it is drawn, with all that holds it.
float drawnAlpha(Clip object) {
    float alpha = 1;
    for (; object; object = object.parent()) alpha *= object.isVisible() ? object.alpha() * object.look().alpha : 0;
    return alpha;
}

/// What it depends on: the state that the driver reports, and where each clip of the thing's path stands.
std::string stateAround(Driver& game, const std::string& thing) {
    const Status now = game.status();
    std::string state = now.screen + ' ' + std::to_string(now.stage) + ' ' + now.next + ' ' + now.carrying;
    for (Clip clip = game.find(thing); clip; clip = clip.parent()) state += ' ' + std::to_string(clip.frame());
    return state;
}

/// The first tick after the thing has come on which it looks as it does at rest: opaque, in its place, at its size.
int tickOnWhichItLooksReady(Driver& game, const std::string& thing) {
    constexpr int settled = 40;
    std::vector<std::pair<Rect, float>> looks;
    for (int tick = 0; tick <= settled; ++tick, game.tick()) {
        const Clip object = game.find(thing);
        looks.emplace_back(object ? object.bounds() : Rect{}, object && object.isShown() ? drawnAlpha(object) : 0);
    }
    const Rect atRest = looks.back().first;
    for (int tick = 0; tick <= settled; ++tick) {
        const auto& [box, alpha] = looks[tick];
        const float away = std::hypot(box.centre().x - atRest.centre().x, box.centre().y - atRest.centre().y);
        const bool inPlace = away < 0.2F * std::min(atRest.width, atRest.height);
        if (alpha > 0.95F && inPlace && box.width * box.height > 0.75F * atRest.width * atRest.height) return tick;
    }
    return -1;
}

TEST(WhatLooksReady, Acts) {
    using namespace stories;
    const auto shows = [](const char* path) {
        return [path](Driver& game) { return static_cast<bool>(game.find(path)); };
    };
    const auto plays = [](const char* path) {
        return [path](Driver& game) { return game.find(path) && game.find(path).frame() > 1; };
    };
    const Moment moments[] = {
        {"the reward card's Next", {.stage = 13}, visitMilk, shows("blankMC.pawMC"), "blankMC.pawMC.btnNext"},
        {"the level-up card's Next", {.stage = 2}, street, plays("levelUp"), "levelUp.scoreBox.btnNext"},
        {"the level-up card's Replay", {.stage = 6}, carRide, plays("levelUp"), "levelUp.scoreBox.btnReplay"},
        {"the toy panel", {.stage = 5}, playtime, plays("toyOption"), "toyOption.toyOpt1.toy05"},
        {"the treat on the plate", {.stage = 4}, firstAid, plays("plate"), "plate.plate1.biscuit"},
        {"the biscuits on the plate", {.stage = 11}, bath, plays("plate"), "plate.hitPlate"},
        {"the wigs", {.stage = 12}, dressUp, plays("wigMC"), "wigMC.wig1"},
        {"the stickers", {.stage = 18}, visitQuarrel, plays("photo"), "photo.st5"},
        {"the bath icon", {.stage = 10}, jealousy, plays("hintArrow"), "hintArrow"},
        {"the menu's buttons",
         {.screen = "welcome"},
         [](Player& child) { child.wait(30); },
         plays("welBtns"),
         "welBtns.BtnParent"},
    };
    for (const Moment& moment : moments) {
        int ready = 0;
        std::string untouched;
        {
            Driver game(moment.start);
            playUntilItComes(game, moment);
            ready = tickOnWhichItLooksReady(game, moment.thing);
            ASSERT_GE(ready, 0) << moment.what << " never looks ready";
        }
        {
            Driver game(moment.start);
            playUntilItComes(game, moment);
            game.tick(ready + 1);
            untouched = stateAround(game, moment.thing);
        }
        Driver game(moment.start);
        playUntilItComes(game, moment);
        game.tick(ready);
        game.tap(moment.thing);
        game.tick();
        EXPECT_NE(stateAround(game, moment.thing), untouched)
            << moment.what << " looks ready " << ready << " ticks after it has come, but a touch does nothing";
        game.takeFaults();
    }
}

}  // namespace
}  // namespace wumble
