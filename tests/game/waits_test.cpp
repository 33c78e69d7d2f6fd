// Waits in frame ticks, from the tick in which each starts: whether a clip's frame script starts it or a tap does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/stories/car_ride.h"
#include "support/stories/diary_library.h"
#include "support/stories/living_room.h"
#include "support/stories/pet_hospital_examination.h"

namespace wumble {
namespace {

struct Wait {
    const char* what;
    int stage;
    /// Plays up to the moment before the wait starts, or up to the tap that starts it.
    std::function<void(Player&)> reach;
    /// Holds from the tick in which the wait starts on, or at once after the tap.
    std::function<bool(const Driver&)> started;
    std::function<bool(const Driver&)> ended;
    int ticks;
};

std::function<bool(const Driver&)> at(std::string path, std::string label) {
    return [path, label](const Driver& game) { return game.find(path).isAt(label); };
}

std::function<bool(const Driver&)> asks(std::string bubble, std::string code) {
    return
        [bubble, code](const Driver& game) { return game.status().next == code && game.find(bubble).isAt("canAct"); };
}

void nothing(Player& /*child*/) {}

void seatTheGirls(Player& child) {
    child.awaitBubble("hintH", "fr_seaSaw");
    child.carry("hitPickBoth", "hitKeepBoth");
}

void tapTibbyAfterTheFight(Player& child) {
    stories::streetUntilTheFightIsOver(child);
    child.awaitBubble("hintH", "h_baby1");
    child.tap("baby1");
}

void giveTheToy(Player& child) {
    stories::playtimeUntilTheToyPanelIsOpen(child);
    stories::giveToyToTibby(child, "toy02");
}

void giveTheBalloon(Player& child) {
    stories::dischargeUntilTheNurseHasLeft(child);
    stories::handOverTheSleepingKitten(child);
    stories::openTheGoodies(child);
    child.tap("balloonOpt.ballonOpt1.balloonOpt2.goodie3");
    child.awaitBubble("hintD", "n_Dballoon");
    child.pick("balloon");
    child.tap(child.game.centreOf("mom1"));
}

/// Into the room in stage 3, into the car in stage 6.
void carryTibbyIn(Player& child) {
    child.awaitBubble("hintH", "h_baby1");
    child.carry("baby1", "hitBaby2");
}

void driveOff(Player& child) {
    carryTibbyIn(child);
    child.awaitLabel("car", "lets_go");
}

TEST(Waits, CountTheTicksAfterTheOneInWhichTheyStartHoweverTheyStart) {
    const auto tibbyIsSeated = [](const Driver& game) { return game.status().next == "fr_seaSaw"; };
    const auto theNurseIsOut = [](const Driver& game) { return !game.isShown("nurse"); };
    const auto theCardComes = [](const Driver& game) { return game.find("levelUp").frame() > 1; };
    const Wait waits[] = {
        // Begun by a frame script: of Tibby's walk, which sets the code and asks for her bubble,
        {"stage 2: Tibby watches", 2, nothing, tibbyIsSeated, at("baby11", "watch"), 51},
        {"stage 2: Tibby is tense", 2, nothing, tibbyIsSeated, at("baby11", "tense"), 101},
        {"stage 2: Tibby sobs", 2, nothing, tibbyIsSeated, at("baby11", "sob"), 151},
        {"stage 2: Tibby's bubble", 2, nothing, tibbyIsSeated, asks("hintH", "fr_seaSaw"), 5},
        // of a bubble, on the frame that it plays into or on the one that the activity sends it to,
        {"stage 2: Kalvin is tense", 2, seatTheGirls, asks("hintK", "fr_burger"), at("kalvin", "tense_burger"), 36},
        {"stage 3: Mom is tense", 3, carryTibbyIn, asks("hintM", "m_DfirstAid"), at("mom1", "tense"), 36},
        // of the toy's game, of Tibby's "let's go", of the nurse's walk.
        {"stage 5: the laugh over the toy", 5, giveTheToy, at("baby4", "laugh_toy"), at("baby4", "normal"), 20},
        {"stage 6: before the card", 6, driveOff, at("car", "baby_mom"), theCardComes, 40},
        {"stage 9: the medicine, the nurse gone", 9, stories::dischargeUntilTheNurseHasLeft, theNurseIsOut,
         at("doctor", "kitty_is_fine"), 3},
        // Begun by a tap.
        {"stage 2: Tibby's bubble after a tap on her", 2, tapTibbyAfterTheFight, at("baby2", "tense"),
         asks("hintH", "h_Dwumble1"), 5},
        {"stage 6: settling into the car", 6, carryTibbyIn, at("car", "baby_mom"), at("car", "lets_go"), 5},
        {"stage 9: the medicine, the balloon given", 9, giveTheBalloon, at("mom1", "normal_balloon"),
         at("doctor", "these_r_kitty's_medicines"), 3},
    };
    for (const Wait& wait : waits) {
        Driver game({.stage = wait.stage});
        Player child(game);
        wait.reach(child);
        if (!game.tickUntil([&] { return wait.started(game); })) {
            ADD_FAILURE() << wait.what << " never starts";
            continue;
        }
        int waited = 0;
        for (; !wait.ended(game) && waited <= wait.ticks; ++waited) game.tick();
        EXPECT_EQ(waited, wait.ticks) << wait.what;
    }
}

}  // namespace
}  // namespace wumble
