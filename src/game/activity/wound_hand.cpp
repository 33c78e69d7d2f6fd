/*
 * Draws an untreated spot after a countdown and shows the hint hand there one tick later.
 */
#include "game/activity/wound_hand.h"

#include "game/activity/activity.h"

namespace wumble {

WoundHand::WoundHand(Activity& activity, std::function<std::vector<std::string>()> untreated)
    : activity(activity), untreated(std::move(untreated)) {}

void WoundHand::removeHint() {
    activity.hideHint();
    ticksLeft = 0;
    hintObjName.clear();
    isGiven = false;
}

void WoundHand::tick() {
    if (!hintObjName.empty() && !isGiven) {
        isGiven = true;
        activity.showHint("show_" + hintObjName);
    }
    // A start value of 1 reaches 0 on the first tick and draws the spot; the block above shows it
    // on the second. If no spots are left, no hand comes.
    if (ticksLeft == 0 || --ticksLeft > 0 || isGiven) return;
    const std::vector<std::string> spots = untreated();
    if (!spots.empty()) hintObjName = spots[activity.stage.random.below(static_cast<int>(spots.size()))];
}

}  // namespace wumble
