#pragma once

#include "platform/display/actor.h"
#include "platform/display/timing.h"
#include "selection/selection_state.h"

namespace wumble {

/// A list that is dragged sideways, resists at its ends and glides on after a flick. It stands still until the
/// first visit's pan is done, and knows nothing of taps on its items.
class TouchList2 : public Actor {
public:
    TouchList2(Stage& stage, const SelectionState& state, float width, float height);

    /// Puts the item to the right of those already there.
    void addListItem(const Clip& item);

private:
    void setScreenPos();
    void onDown(float x);
    void onMove(float x);
    void onUp();
    void easeBackInside();
    void glide();

    /// 0 shows the start of the items; further along it is negative.
    float offset() const { return list.x(); }

    const SelectionState& state;
    const float listWidth;
    float scrollListWidth = 0;  ///< Of all items together.
    Clip list;
    Timer listTimer{*this};

    bool isPressed = false;
    bool isTouching = false;  ///< The press has become a drag.
    float firstX = 0;         ///< The pointer at the press.
    float listX = 0;          ///< The offset at the press.
    float lastX = 0;          ///< The pointer at the drag's last move.
    float diffX = 0;          ///< How far that move went.
    float inertiaX = 0;       ///< The gliding speed, in units a timer step.
};

}  // namespace wumble
