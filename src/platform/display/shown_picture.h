#pragma once

#include <span>

#include "platform/display/draw_list.h"

namespace wumble {

/// What the screen shows, to draw a frame only when it would look different. Two lists that are equal from their
/// last cover of the whole view on draw the same picture: what lies beneath such a cover is never seen.
class ShownPicture {
public:
    /// Whether drawing `list` would change the picture, as it does when the picture has gone stale.
    bool differs(const DrawList& list) const;
    /// The screen shows `list` now.
    void show(const DrawList& list);
    /// The screen's picture is lost, or was never complete: the next list is drawn whatever it holds. A new size, an
    /// exposed window, a lost device, or a frame that could not draw all its pictures yet.
    void invalidate() { stale = true; }
    /// Whether the screen's picture is lost.
    bool isStale() const { return stale; }

    /// The part of `list` that is seen: all of it, or from its last opaque cover of the whole view on.
    static std::span<const draw::Command> seenPart(const DrawList& list);

private:
    DrawList seen;
    bool stale = true;
};

}  // namespace wumble
