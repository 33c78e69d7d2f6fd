// Picking up, putting down, and the way back after a miss.

#include <cmath>
#include <numbers>

#include "game/activity/activity.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

constexpr float parkedX = -300;
constexpr Duration returnTime = 400ms;

// A held thing looks held, since on a touch screen nothing else shows that the tap took it: it rises off its place, a
// little larger, leaves a soft shadow where it was, and sways from the finger while it waits.
constexpr float liftHeight = 14;
constexpr float liftGrowth = 0.08F;
constexpr float swayDegrees = 2.5F;
constexpr Duration swayPeriod = 1800ms;
constexpr Glow liftShadow{.colour = {91, 51, 80}, .opacity = 0.42F, .blur = 7};

/// The look of a thing held since `since`, `share` of the way up: 1 while held, less as it settles.
Looks lifted(Duration since, float share) {
    return [since, share](Duration now) {
        const float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>((now - since).count()) /
                                     static_cast<float>(swayPeriod.count()));
        const float growth = 1 + liftGrowth * share;
        Glow shadow = liftShadow;
        shadow.opacity *= share;
        shadow.offset = {0, liftHeight * share};
        return Look{Matrix::placed({0, -liftHeight * share}, {growth, growth}, swayDegrees * share * swing), shadow};
    };
}

}  // namespace

void Activity::carry(const Clip& copy, const Clip& home) {
    if (dragObject != copy) {
        removeDragObject();
        heldSince = stage.now();
    }
    dragObject = copy;
    targetObject = home;
    copy.setLook(lifted(heldSince, 1));
    copy.show();
    copy.setTaps(false, false);
    copy.bringToFront();
    copy.startDrag();
    // Lies just above the backdrop and catches the drops that hit nothing else.
    soundPannel.setTaps(true);
    attachHand();
    beckonInBubbles();
}

void Activity::pickUp(const Clip& copy, const Clip& source) {
    source.hide();
    playEffects("click");
    carry(copy, source);
}

void Activity::removeDragObject() {
    if (!isCarrying()) return;
    returnMove.stop();  // It would drag the parked copy back into view.
    dragObject.stopDrag();
    dragObject.setLook({});
    dragObject.setX(parkedX);
    dragObject = {};
    soundPannel.setTaps(false);
    if (!endGame) showHand = true;
    attachHand();
    beckonInBubbles();
}

void Activity::onMiss() {
    if (targetObject) returnItem(targetObject.toView({}));
}

void Activity::returnItem(Point place) {
    dragObject.stopDrag();
    const Point from = stage.pointer();
    const auto glide = [this, from, place](float way) {
        dragObject.moveTo({from.x + (place.x - from.x) * way, from.y + (place.y - from.y) * way});
        dragObject.setLook(lifted(heldSince, 1 - way));  // It settles as it lands.
    };
    returnMove.start(returnTime, ease::out, glide, [this] {
        onReturned();
        targetObject = {};
        removeDragObject();
    });
    playEffects("drop");
    for (Impatience* character : characters) character->noticeMiss();
}

void Activity::onReturned() {
    targetObject.show();
    targetObject.setTaps(true, false);
}

}  // namespace wumble
