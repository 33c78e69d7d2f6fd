/*
 * Opens a picture bubble some ticks after a request. The work is split in two: tick counts the
 * delay and marks the bubble due, and openIfDue shows it later in the same tick.
 */
#include "game/activity/hint_bubble.h"

#include <utility>

#include "game/activity/activity.h"

namespace wumble {

HintBubble::HintBubble(Activity& activity, std::string_view name, int delay, std::function<void()> onOpen)
    : HintBubble(activity, name, delay, std::move(onOpen), activity.nextAction) {}

// The code is held by reference and read on opening, so a change during the delay shows the newer
// picture. The string must outlive the bubble.
HintBubble::HintBubble(Activity& activity, std::string_view name, int delay, std::function<void()> onOpen,
                       const std::string& code)
    : clip(activity.child(name)), code(code), delay(delay), onOpen(std::move(onOpen)) {
    activity.bubbles.push_back(this);
}

void HintBubble::open(std::string_view picture) const {
    clip.stop();  // Lets a frame-1 script that is still due blank the picture first.
    clip["hint"].gotoAndStop(picture);
    clip.gotoAndPlay(2);
}

void HintBubble::place(Point tip, bool toTheLeft) const {
    clip.moveTo(tip);
    clip.setScale(toTheLeft ? -1 : 1, 1);
}

namespace {

void beckonIf(const Clip& picture, bool beckons) {
    // Leaves a clip alone that is already in the wanted state, so repeated calls do not restart
    // its animation.
    if (picture.isAt("beckon") == beckons) return;
    if (beckons) {
        picture.gotoAndPlay("beckon");
    } else {
        picture.gotoAndStop("still");
    }
}

}  // namespace

void HintBubble::beckon(bool holding) const {
    const Clip thing = clip.find("hint.thing");
    const Clip to = clip.find("hint.to");
    if (!thing.hasLabel("beckon") || !to.hasLabel("beckon")) return;
    beckonIf(thing, !holding);
    beckonIf(to, holding);
}

void HintBubble::tick() {
    // The count rises only while a request stands, there is a code and the bubble is closed on
    // frame 1. With a delay of 3, the third such tick makes it due.
    if (!requested || code.empty() || clip.frame() != 1 || ++count < delay) return;
    requested = false;
    count = 0;
    due = true;
}

void HintBubble::openIfDue() {
    if (std::exchange(due, false)) open(code);
}

}  // namespace wumble
