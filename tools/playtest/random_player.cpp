/*
 * Plays by weighted chance, and judges from the driver's status and saved record whether a stage
 * could be finished. Each act gives one kind of input and then calls resume, so that a pause
 * screen does not hold up the run. playAtRandom gives the driver and the player the same seed, and
 * after each act looks for a fault first and for a change of stage second.
 */
#include "playtest/random_player.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "playtest/film.h"

namespace wumble {
namespace {

/// Far more than any stage needs that can still be finished.
constexpr int mostActions = 200'000;

/// Gathers what has a name and is in sight. A figure counts once: nobody aims at its parts.
void collectAims(const Clip& holder, std::vector<Rect>& aims) {
    for (const Clip& object : holder.children()) {
        if (!object.isVisible()) continue;
        if (!object.name().empty()) {
            const Rect box = object.bounds().intersection(viewRect);
            // An object out of view is no aim itself, but its children may still be.
            if (!box.empty()) aims.push_back(box);
        }
        if (object.taps().children) collectAims(object, aims);
    }
}

}  // namespace

// Of 100 rolls, 72 tap, 4 drum, 16 rub, 5 wait and 3 interrupt.
void RandomPlayer::act() {
    const int roll = random.below(100);
    if (roll < 72) {
        tapUnlessQuitting(somewhere());
        game.tick(random.below(3));
    } else if (roll < 76) {
        drum();
    } else if (roll < 92) {
        rub();
    } else if (roll < 97) {
        // Only a roll of 96 can bring a long wait, up to 159 ticks; 92 to 95 wait 19 at most.
        game.tick(random.below(roll == 96 ? 160 : 20));
    } else {
        interrupt();
    }
    resume();
}

Point RandomPlayer::somewhere() {
    // The whole view is an aim too, so the list is never empty and bare spots get their taps. Each
    // aim is equally likely whatever its size, so small buttons are not neglected.
    std::vector<Rect> aims{viewRect};
    collectAims(game.platform().stage.root(), aims);
    const Rect box = aims[random.below(static_cast<int>(aims.size()))];
    return {box.x + box.width * random.fraction(), box.y + box.height * random.fraction()};
}

void RandomPlayer::tapUnlessQuitting(Point point) {
    const std::string& name = game.platform().stage.targetAt(point).name();
    // The level-up card's Home and Replay, and the pause screen's Home.
    if (mayQuit || (name != "btnHome" && name != "btnReplay" && name != "BtnHome")) game.tap(point);
}

void RandomPlayer::drum() {
    const Point point = somewhere();
    // Drawn once, so the taps come evenly: a beat of 0 puts all of them, 2 to 11, between the same
    // two ticks.
    const int beat = random.below(8);
    for (int taps = 2 + random.below(10); taps > 0; --taps) {
        tapUnlessQuitting(point);
        game.tick(beat);
    }
}

void RandomPlayer::rub() {
    const Point middle = somewhere();
    const float reach = 4 + 30 * random.fraction();
    for (int moves = 2 + random.below(24); moves > 0; --moves) {
        // The factor runs from -1 to 1: with a reach of 20, a move stays within 20 units of the
        // middle on either axis.
        game.move({middle.x + reach * (2 * random.fraction() - 1), middle.y + reach * (2 * random.fraction() - 1)});
        if (moves % 3 == 0) game.tick();
    }
}

void RandomPlayer::interrupt() {
    const Status now = game.status();
    // Seldom within a stage, or no level would ever be finished.
    const bool quits = mayQuit && random.below(now.stage == 0 ? 3 : 1500) == 0;
    // Without mayQuit, the back key is pressed here only on screens whose name ends in "Pannel",
    // and then half the time. A dialog that it opens is answered with "NO!".
    if (quits || (now.screen.ends_with("Pannel") && random.below(2) == 0)) {
        game.back();
        if (game.dialogs().open) game.dialogs().choose("NO!");
        return;
    }
    game.deactivate();
    game.tick(random.below(30));
    game.activate();
}

void RandomPlayer::resume() {
    if (game.status().screen != "pause") return;
    game.tick(random.below(30));
    // Asked again, since those ticks may have ended the pause, and the back key would then act on
    // another screen.
    if (game.status().screen != "pause") return;
    const char* name = mayQuit && random.below(1500) == 0 ? "btnHome" : "btnPlay";
    const std::optional<Point> button = random.below(2) == 0 ? game.tapPoint(name) : std::nullopt;
    if (button) {
        game.tap(*button);
    } else {
        // Taken by chance half the time, and also when the button offers no point to tap.
        game.back();
    }
}

std::string playAtRandom(int stage, std::uint32_t seed) {
    Driver game({.stage = stage, .seed = seed});
    RandomPlayer player(game, seed);
    const Store::Values savedBefore = game.savedRecord();
    std::string trouble = "stuck";
    for (int action = 0; action < mostActions; ++action) {
        player.act();
        const int now = game.status().stage;
        // Looked at before the stage, so a fault counts even when the same act finished the level.
        if (const auto faults = game.takeFaults(); !faults.empty()) {
            trouble = "fault: " + faults.front();
            break;
        }
        // Moving on to another stage than 0 is success at once; at stage 0 the saved record must
        // also have changed.
        if (now == stage) continue;
        // The way to the level selection leads through the level-up card, which saves.
        if (now != 0 || game.savedRecord() != savedBefore) return {};
        trouble = "thrown out of the level";
        break;
    }

    const std::string run = "stage" + std::to_string(stage) + "-seed" + std::to_string(seed);
    Film film(game.platform(), run);
    film.shoot();
    film.save();
    const Status end = game.status();
    return run + ": " + trouble + " (screen " + end.screen + ", next \"" + end.next + "\", carrying \"" + end.carrying +
           "\")";
}

}  // namespace wumble
