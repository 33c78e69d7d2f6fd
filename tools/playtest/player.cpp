/*
 * Drives the game step by step and throws when a step cannot be done. The await methods all wait
 * through waitUntil, which ticks the game until a condition holds or patience runs out; those for
 * a code, a bubble or the hand then ponder for as long as the pace says. Taps by name end in
 * tap(Point), which films the spot before it taps. Faults are looked for after ticks and taps, so
 * that a throw comes close to its cause. pick leaves the name in picked, which missOnce needs when
 * an item has gone back.
 */
#include "playtest/player.h"

#include <stdexcept>

namespace wumble {
namespace {

/// Long enough for a hint to have popped up.
constexpr int briskTicks = 4;
/// The slowest character sobs after 151 ticks.
constexpr int dawdleTicks = 210;
constexpr int returnTicks = 7;
constexpr int ticksBetweenShots = 22;
constexpr float smallestTarget = 48;

}  // namespace

Player::Player(Driver& game, Pace pace, const std::string& filmName)
    : game(game), pace(pace), film(game.platform(), filmName), films(!filmName.empty()) {}

// Runs as well when a thrown failure unwinds the player, so the strip then ends with the moment of
// failure.
Player::~Player() {
    if (!films) return;
    film.shoot();
    film.save();
}

// Only these ticks count towards the next shot, not those that go straight to game.tick, as in
// ponder.
void Player::tickOnce() {
    game.tick();
    checkFaults();
    if (films && ++ticksSinceShot == ticksBetweenShots) {
        ticksSinceShot = 0;
        film.shoot();
    }
}

void Player::wait(int ticks) {
    while (ticks-- > 0) tickOnce();
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& done) {
    // The condition is asked before the first tick, so one that already holds costs no time.
    for (int waited = 0; !done(); ++waited) {
        if (waited == Driver::patience) fail("waited in vain for " + std::string(what));
        tickOnce();
    }
}

void Player::awaitLabel(std::string_view path, std::string_view label) {
    waitUntil(std::string(path) + " at " + std::string(label), [&] { return game.find(path).isAt(label); });
}

void Player::awaitStage(int stage) {
    waitUntil("stage " + std::to_string(stage), [&] { return game.status().stage == stage; });
}

void Player::awaitCode(std::string_view code) {
    waitUntil(code, [&] { return game.status().next == code; });
    ponder();
}

void Player::awaitBubble(std::string_view bubble, std::string_view code) {
    waitUntil(std::string(code) + " in " + std::string(bubble),
              [&] { return game.status().next == code && game.find(bubble).isAt("canAct"); });
    ponder();
}

// A gesture with the number 0 is told by its label.
void Player::awaitHand(Frame gesture) {
    waitUntil("the hand at " + (gesture.number ? std::to_string(gesture.number) : std::string(gesture.label)), [&] {
        const Clip hand = game.find("hand");
        return gesture.number ? hand.frame() == gesture.number : hand.isAt(gesture.label);
    });
    ponder();
}

void Player::ponder() {
    game.tick(pace == Pace::brisk ? briskTicks : dawdleTicks);
    checkFaults();
}

void Player::tap(std::string_view path) {
    const std::optional<Point> point = game.tapPoint(path);
    if (!point) {
        game.tap(path);  // Records why not.
        checkFaults();
        return;
    }
    const Rect box = game.clip(path).bounds();
    if (box.width < smallestTarget || box.height < smallestTarget) fail(std::string(path) + " is too small to tap");
    tap(*point);
}

void Player::tap(Point point) {
    if (films) film.shoot(point);
    // Starts the count at 11 of 22, so the next shot comes 11 counted ticks after the tap.
    ticksSinceShot = ticksBetweenShots / 2;
    game.tap(point);
    checkFaults();
}

Point Player::fingertip() const {
    const std::vector<Clip> shown = game.clip("hand").children();
    if (shown.empty()) throw std::runtime_error("the hint hand shows nothing");
    return shown.back().toView({});
}

void Player::pick(std::string_view path) {
    tap(path);
    if (game.status().carrying.empty()) fail("a tap on " + std::string(path) + " picked nothing up");
    picked = path;
}

void Player::dropOn(std::string_view path) {
    if (pace == Pace::dawdling) missOnce(game.clip(path).bounds());
    // Measured after the miss, as the object may have moved by then, and cut to the view so that
    // the middle of its visible part is tapped.
    const Point to = game.clip(path).bounds().intersection(viewRect).centre();
    game.tick(briskTicks);
    tap(to);
}

void Player::missOnce(const Rect& target) {
    constexpr Point nowhere{400, 8};
    constexpr Point elsewhere{8, 120};
    game.tick(1);
    // A target from (380, 0) to (420, 100) holds (400, 8), so the miss then goes to (8, 120).
    tap(target.contains(nowhere) ? elsewhere : nowhere);
    game.tick(returnTicks);
    if (!game.status().carrying.empty()) return;
    if (picked.empty()) fail("the missed item went back, and it was not picked by name");
    // Hands over a copy, because pick takes a view and assigns it to picked.
    pick(std::string(picked));
}

void Player::carry(std::string_view from, std::string_view to) {
    pick(from);
    dropOn(to);
    // Otherwise a later miss, with something taken by a plain tap, could pick up this object
    // instead of failing.
    picked.clear();
}

void Player::rub(std::string_view path, const std::function<bool()>& done) {
    constexpr float stroke = 8;
    Point middle = game.centreOf(path);
    // The moves are made inside the condition: a round goes 8 units left and then 8 right of the
    // middle, and a tick passes only after both. Should the object be gone, its last known middle
    // serves.
    waitUntil("rubbing " + std::string(path) + " to work", [&] {
        if (const Clip object = game.find(path)) middle = object.bounds().centre();
        for (const float side : {-stroke, stroke}) {
            if (done()) return true;
            game.move({middle.x + side, middle.y});
        }
        return done();
    });
}

void Player::takeReward() {
    waitUntil("the reward card", [&] { return game.find("blankMC.pawMC").parent().isAt("end"); });
    tap("blankMC.pawMC.btnNext");
}

void Player::leaveLevel(std::string_view button) {
    constexpr int celebration = 14;
    awaitLabel("levelUp", "endL");
    wait(celebration);
    tap("levelUp.scoreBox." + std::string(button));
}

void Player::checkFaults() {
    const std::vector<std::string> faults = game.takeFaults();
    if (!faults.empty()) fail("fault: " + faults.front());
}

void Player::fail(std::string_view why) {
    const Status now = game.status();
    throw std::runtime_error(std::string(why) + " (screen " + now.screen + ", stage " + std::to_string(now.stage) +
                             ", next \"" + now.next + "\", carrying \"" + now.carrying + "\")");
}

}  // namespace wumble
