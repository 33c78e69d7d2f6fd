// Picking up, putting down, and the way back after a miss.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "game/activity/activity.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

constexpr float parkedX = -300;
constexpr Duration returnTime = 400ms;

// A held thing looks held, since on a touch screen nothing else shows that the tap took it: it rises off its place, a
// little larger, leaves a soft shadow beneath where it was, and sways from the finger while it waits. It rises from
// where it lay, not from the finger: a thing taken near its foot would otherwise hang lower than it lay and look
// untouched.
constexpr float liftHeight = 14;
constexpr float liftGrowth = 0.08F;
constexpr float swayDegrees = 2.5F;
constexpr Duration swayPeriod = 1800ms;
/// Of the thing's width.
constexpr float shadowWidth = 0.8F;
/// Between a held thing, or its shadow, and the edge of the view: it is seen whole, moved aside if need be.
constexpr float edgeRoom = 4;

/// How far above the finger a held copy must be drawn to stand `liftHeight` above `lay`, the thing that the finger
/// took it from. A copy stands where its thing did when their origins meet, as after the way back; an invisible tap
/// area has no such origin, so its middle stands for it.
float riseFrom(const Clip& lay, Point finger) {
    if (!lay) return liftHeight;
    const Rect box = lay.bounds();
    const Point origin = lay.toView({});
    const float layY = box.contains(origin) ? origin.y : box.centre().y;
    return liftHeight + std::max(0.0F, finger.y - layY);
}

/// Roughly where the face of a figure is: the top of it, about as deep as its head is wide.
Rect faceOf(const Clip& figure) {
    const Rect box = figure.bounds();
    const float depth = std::min(box.height / 2, box.width * 0.7F);
    return {box.x + box.width * 0.15F, box.y, box.width * 0.7F, depth};
}

/// How far sideways a box must move to cover none of the faces of `figures`, to the left for a `way` of -1 and to the
/// right for 1; none where it covers none.
float pastFaces(const Rect& box, const std::vector<Clip>& figures, float way) {
    float shift = 0;
    for (std::size_t pass = 0; pass < figures.size(); ++pass) {
        const Rect moved{box.x + shift, box.y, box.width, box.height};
        const auto covered =
            ranges::find_if(figures, [&](const Clip& figure) { return !moved.intersection(faceOf(figure)).empty(); });
        if (covered == figures.end()) break;
        const Rect face = faceOf(*covered);
        shift = way < 0 ? face.x - box.right() : face.right() - box.x;
    }
    return shift;
}

/// How far sideways a box must move to cover no face: the shorter way, unless that sets it on furniture.
float asideFromFaces(const Rect& box, const Clearance& clear) {
    const float left = pastFaces(box, clear.faces, -1);
    if (left == 0) return 0;
    const float right = pastFaces(box, clear.faces, 1);
    const float shorter = -left < right ? left : right;
    const float longer = shorter == left ? right : left;
    const auto onFurniture = [&](float shift) {
        const Rect moved{box.x + shift, box.y, box.width, box.height};
        return ranges::any_of(clear.furniture,
                              [&](const Clip& piece) { return !moved.intersection(piece.bounds()).empty(); });
    };
    return onFurniture(shorter) && !onFurniture(longer) ? longer : shorter;
}

/// How far a span from `low` to `high` must move to lie between `0` and `size`, `edgeRoom` inside them.
float intoView(float low, float high, float size) {
    if (high - low > size - 2 * edgeRoom) return (size - low - high) / 2;
    if (low < edgeRoom) return edgeRoom - low;
    if (high > size - edgeRoom) return size - edgeRoom - high;
    return 0;
}

/// The look of `copy` held since `since`, `rise` above the finger, `share` of the way up: 1 while held, less as it
/// settles. It moves aside from faces.
Looks lifted(const Clip& copy, const Clip& shadow, const Clearance& clear, Duration since, float rise, float share) {
    return [copy, shadow, clear, since, rise, share](Duration now) {
        const float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>((now - since).count()) /
                                     static_cast<float>(swayPeriod.count()));
        const float growth = 1 + liftGrowth * share;
        const Rect box = copy.bounds();
        const Point origin = copy.toView({});
        const Matrix raised = Matrix::placed({0, -rise * share}, {growth, growth});
        const Rect drawn = raised.apply({box.x - origin.x, box.y - origin.y, box.width, box.height});
        Point aside{asideFromFaces({origin.x + drawn.x, origin.y + drawn.y, drawn.width, drawn.height}, clear), 0};
        aside.x += intoView(origin.x + drawn.x + aside.x, origin.x + drawn.right() + aside.x, viewWidth);
        aside.y = intoView(origin.y + drawn.y, origin.y + drawn.bottom(), viewHeight);
        const float size = shadowWidth * box.width / std::max(shadow.bounds().width, 1.0F);
        const float shadowHalfHeight = size * shadow.bounds().height / 2;
        const float shadowY = std::min(box.bottom(), viewHeight - edgeRoom - shadowHalfHeight);
        const Underlay beneath{
            shadow, Matrix::placed({box.centre().x - origin.x + aside.x, shadowY - origin.y}, {size, size}), share};
        const Point lift{aside.x, aside.y - rise * share};
        return Look{Matrix::placed(lift, {growth, growth}, swayDegrees * share * swing), 1, beneath};
    };
}

}  // namespace

void Activity::carry(const Clip& copy, const Clip& home) {
    if (dragObject != copy) {
        removeDragObject();
        heldSince = stage.now();
        heldRise = riseFrom(home ? home : tapped, stage.pointer());
        heldClear.faces.clear();
        for (const Impatience* character : characters) {
            if (character->faceKeptClear) heldClear.faces.push_back(character->figure);
        }
        for (const Clip* figure : otherFaces) heldClear.faces.push_back(*figure);
        if (nextWearer) heldClear.faces.push_back(std::exchange(nextWearer, {}));
        std::erase_if(heldClear.faces, [](const Clip& figure) { return !figure || !figure.isVisible(); });
    }
    dragObject = copy;
    targetObject = home;
    copy.setLook(lifted(copy, liftShadow, heldClear, heldSince, heldRise, 1));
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
        dragObject.setLook(
            lifted(dragObject, liftShadow, heldClear, heldSince, heldRise, 1 - way));  // It settles as it lands.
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
