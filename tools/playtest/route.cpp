/*
 * Writes a player's input down as steps, turns them into text and back, and feeds them to a stage
 * one tick at a time. The recording methods append to steps, and reached adds a check when the
 * player's place has changed. In following, next and ticksLeftInStep mark the position;
 * followOneTick leaves in check what the route expects, and strayed compares that with the status,
 * so it must be asked before the next tick is followed.
 */
#include "playtest/route.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace wumble {
namespace {

/// Enough digits that a point reads back as the same float.
std::string number(float value) {
    // The longest result has 15 characters, such as "-1.23456789e-38".
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

/// Stands for the screen before the shell has one.
constexpr std::string_view noScreen = "-";

// Parsing splits at spaces, so an empty screen would let the coins be read in its place.
std::string screenWord(const std::string& screen) {
    return screen.empty() ? std::string(noScreen) : screen;
}

}  // namespace

void Route::tick() {
    // Ticks in a row share a step: three calls with nothing between them become "t 3".
    if (steps.empty() || steps.back().kind != 't') steps.push_back({.kind = 't'});
    ++steps.back().count;
}

void Route::advance(Duration elapsed) {
    steps.push_back({.kind = 'a', .count = static_cast<int>(elapsed.count())});
}

void Route::pointer(char action, Point point, Pointing by) {
    steps.push_back({.kind = action, .point = point, .by = by});
}

void Route::notify(std::string_view type) {
    steps.push_back({.kind = 'n', .text = std::string(type)});
}

void Route::reached(const Status& now) {
    // Other changes of status add no check. The first call is compared with a default Status.
    if (now.stage == lastChecked.stage && now.screen == lastChecked.screen && now.coins == lastChecked.coins) return;
    steps.push_back({.kind = '=', .count = now.coins, .stage = now.stage, .text = now.screen});
    lastChecked = now;
}

std::string Route::text() const {
    std::string out;
    for (const Step& step : steps) {
        out += step.kind;
        switch (step.kind) {
            case 't':
            case 'a': out += ' ' + std::to_string(step.count); break;
            case 'n': out += ' ' + step.text; break;
            case '=':
                out +=
                    ' ' + std::to_string(step.stage) + ' ' + screenWord(step.text) + ' ' + std::to_string(step.count);
                break;
            default:
                out += ' ' + number(step.point.x) + ' ' + number(step.point.y) +
                       (step.by == Pointing::finger ? " f" : " m");
        }
        out += '\n';
    }
    return out;
}

Route Route::parse(std::string_view text) {
    Route route;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // The kind is the first character alone. The rest is split at white space, so a notice
        // must be a single word to read back whole.
        std::istringstream words(line.substr(1));
        Step step{.kind = line[0]};
        switch (step.kind) {
            case 't':
            case 'a': words >> step.count; break;
            case 'n': words >> step.text; break;
            case '=':
                words >> step.stage >> step.text >> step.count;
                if (step.text == noScreen) step.text.clear();
                break;
            case 'd':
            case 'm':
            case 'u': {
                std::string by;
                words >> step.point.x >> step.point.y >> by;
                // Any word but "f" means the mouse; a missing word fails the stream and throws
                // below.
                step.by = by == "f" ? Pointing::finger : Pointing::mouse;
                break;
            }
            default: throw std::runtime_error("a route has no step \"" + line + '"');
        }
        if (words.fail()) throw std::runtime_error("a route's step \"" + line + "\" is cut short");
        route.steps.push_back(step);
    }
    return route;
}

int Route::length() const {
    int ticks = 0;
    for (const Step& step : steps) {
        if (step.kind == 't') ticks += step.count;
    }
    return ticks;
}

// A step "t 3" takes three calls, and next stays on it meanwhile. Given "d", "t 2", "u" and "t 1",
// the first call presses and ticks, the second ticks, the third releases and ticks.
bool Route::followOneTick(Stage& stage) {
    // A check holds for one tick only; left standing, it would be compared with a later place.
    check.reset();
    for (; next < steps.size(); ++next) {
        const Step& step = steps[next];
        if (step.kind != 't') {
            follow(stage, step);
            continue;
        }
        if (ticksLeftInStep == 0) ticksLeftInStep = step.count;
        stage.advanceOneTick();
        if (--ticksLeftInStep > 0) return true;
        // Checks tell what the step's last tick reached, so they are taken right after it, and the
        // last of several wins. This leaves next at the input for the following tick.
        for (++next; next < steps.size() && steps[next].kind == '='; ++next) check = steps[next];
        return true;
    }
    // Any input after the last tick has been given by now, though no tick follows it.
    return false;
}

std::optional<std::string> Route::strayed(const Status& now) const {
    // Means only that this tick had no check, not that the player's place was confirmed.
    if (!check) return std::nullopt;
    const int stage = check->stage;
    if (now.stage == stage && now.screen == check->text && now.coins == check->count) return std::nullopt;
    return "the route expects stage " + std::to_string(stage) + ", screen " + check->text + " and " +
           std::to_string(check->count) + " coins, but the player is at stage " + std::to_string(now.stage) +
           ", screen " + now.screen + " with " + std::to_string(now.coins) + " coins";
}

void Route::follow(Stage& stage, const Step& step) const {
    switch (step.kind) {
        case 'a': stage.advance(Duration(step.count)); break;
        case 'd': stage.pointerDown(step.point, step.by); break;
        case 'm': stage.pointerMove(step.point, step.by); break;
        case 'u': stage.pointerUp(step.point, step.by); break;
        case 'n': stage.notify(step.text); break;
        default: break;  // A check of a tick that another call has followed.
    }
}

}  // namespace wumble
