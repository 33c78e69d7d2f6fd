// Picking up, putting down, and the way back after a miss.

#include "game/activity/activity.h"

namespace wumble {
namespace {

constexpr float parkedX = -300;
constexpr Duration returnTime = std::chrono::milliseconds(400);

}  // namespace

void Activity::carry(const Clip& copy, const Clip& home) {
    if (dragObject != copy) removeDragObject();
    dragObject = copy;
    targetObject = home;
    copy.show();
    copy.setTaps(false, false);
    copy.bringToFront();
    copy.startDrag();
    // Lies just above the backdrop and catches the drops that hit nothing else.
    soundPannel.setTaps(true);
    attachHand();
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
    dragObject.setX(parkedX);
    dragObject = {};
    soundPannel.setTaps(false);
    if (!endGame) showHand = true;
    attachHand();
}

void Activity::onMiss() {
    if (targetObject) returnItem(targetObject.toView({}));
}

void Activity::returnItem(Point place) {
    dragObject.stopDrag();
    const Point from = stage.pointer();
    const auto glide = [this, from, place](float way) {
        dragObject.moveTo({from.x + (place.x - from.x) * way, from.y + (place.y - from.y) * way});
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
