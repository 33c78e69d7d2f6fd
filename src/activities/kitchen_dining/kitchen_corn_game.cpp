// The close-up of the grill, the scene's second frame: the cob is turned five times.

#include "activities/kitchen_dining/kitchen.h"

namespace wumble {
namespace {

constexpr int turns = 5;
constexpr Duration waitBetweenTurns = std::chrono::milliseconds(500);

}  // namespace

using Kitchen = Step11_WumbleCat;

/// The kitchen, with Tibby and all its props, is gone from here until `cornCookingDone`.
void Kitchen::openCornGame() {
    for (std::size_t i = 0; i < doors.size(); ++i) doorLabels[i] = child(doors[i]).label();
    clip().gotoAndStop("closeUp");
    pose("grill.gSwitch", "on");
    canPick = true;
}

void Kitchen::startCooking() {
    cookingTimer.start(waitBetweenTurns, 1, [this] { onCookingTimer(); });
}

void Kitchen::onCookingTimer() {
    if (cornCookingCntr < turns) {
        showHint(atCloseUpCorn);
    } else {
        cornCookingDone();
    }
}

void Kitchen::turnCorn() {
    hideHint();
    child("grill").gotoAndPlay(2);
    const Clip corn = child("grill.corn");
    corn.gotoAndStop(corn.frame() + 2);
    child("bar.bar2").play();
    ++cornCookingCntr;
    startCooking();
}

/// The kitchen comes back as it was at the start, and is brought up to date.
void Kitchen::cornCookingDone() {
    clip().gotoAndStop("kitchen");
    setScreen();
    for (std::size_t i = 0; i < doors.size(); ++i) pose(doors[i], doorLabels[i]);

    putAway({"cornBasket", "bowl1"});
    for (const char* fetched : {"cornBasket2", "bowl2", "led"}) child(fetched).show();
    takeCob();
    pose("bowl2", "open");
    pose("grill.grill2", "corn");
    pose("grill.grill2.corn", "end");
    pose("grill.grill2.gSwitch", "on");
    moveTibbyTo("tibby2", "smell");
}

}  // namespace wumble
