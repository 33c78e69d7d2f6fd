#include "selection/touch_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;

constexpr Duration stepLength = 33ms;
/// A finger may wander this far before the list follows it.
constexpr float scrollRatio = 40;
/// A release leaves the list no further along than this.
constexpr float farEnd = -805;

/// Where the list opens to show a card.
constexpr std::pair<std::string_view, float> cardOffsets[] = {
    {"Level2", -44.8F}, {"Level3", -374.4F}, {"Level4", -729.6F}, {"Level5", -782.4F}};

/// Beyond either end, a pull shows as its square root.
float withRubberBand(float offset, float least) {
    if (offset < least) return least - std::sqrt(least - offset);
    return offset > 0 ? std::sqrt(offset) : offset;
}

}  // namespace

TouchList2::TouchList2(Stage& stage, const SelectionState& state, float width, float height)
    : Actor(stage), state(state), listWidth(width) {
    const Rect window{-20, 0, width, height};
    clip().addArea(window);  // Catches the pointer where the items leave gaps.
    list = clip().addEmpty();
    list.setName("list");
    list.setMask(clip().addArea(window));
    if (!state.getOneTimeBonus && state.autoPanDone) setScreenPos();

    listen(clip(), event::down, [this](const Event& event) { onDown(event.pointer.x); });
    listen(clip(), event::move, [this](const Event& event) { onMove(event.pointer.x); });
    // On the root, since a drag may end over a button that lies above the list.
    listen(stage.root(), event::up, [this](const Event&) { onUp(); });
    listTimer.start(stepLength, Timer::forever, [this] {
        if (isTouching) return;
        easeBackInside();
        glide();
    });
}

void TouchList2::addListItem(const Clip& item) {
    list.addChild(item);
    item.setX(scrollListWidth);
    scrollListWidth += item.bounds().width;
}

void TouchList2::setScreenPos() {
    for (const auto& [card, cardOffset] : cardOffsets) {
        if (card == state.recentlyPlayedLevel) list.setX(cardOffset);
    }
}

void TouchList2::onDown(float x) {
    if (isPressed) return;
    isPressed = true;
    inertiaX = 0;
    firstX = lastX = x;
    listX = offset();
}

void TouchList2::onMove(float x) {
    if (!isPressed || !state.autoPanDone) return;
    const float totalX = x - firstX;
    if (std::abs(totalX) > scrollRatio) isTouching = true;
    if (!isTouching) return;
    diffX = x - std::exchange(lastX, x);
    list.setX(withRubberBand(listX + totalX, std::min(0.F, listWidth - scrollListWidth)));
}

void TouchList2::onUp() {
    if (!std::exchange(isPressed, false)) return;
    const bool wasDragged = std::exchange(isTouching, false);
    if (offset() > 0) {
        list.setX(0);
    } else if (offset() <= farEnd) {
        list.setX(farEnd);
    } else if (wasDragged) {
        inertiaX = diffX;
    }
}

void TouchList2::easeBackInside() {
    const float end = listWidth - scrollListWidth;
    float eased = 0;
    if (offset() > 0) {
        eased = offset() * 0.3F;
        if (eased < 1) eased = 0;
    } else if (end <= 0 && offset() < end) {
        const float gap = end - offset();
        eased = gap > 1 ? offset() + gap / 2 : end;
    } else if (end > 0 && offset() < 0) {  // The items are narrower than the list.
        eased = offset() * 0.8F;
        if (eased > -1) eased = 0;
    } else {
        return;
    }
    inertiaX = 0;
    list.setX(eased);
}

void TouchList2::glide() {
    if (std::abs(inertiaX) > 1) {
        list.setX(offset() + inertiaX);
        inertiaX *= 0.9F;
    } else {
        inertiaX = 0;
    }
}

}  // namespace wumble
