#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace wumble {

class Activity;

/// A speech bubble that pictures the next step. It opens a few ticks after it is asked for, and most steps count
/// only while it stands open. It is a member of its activity, which ticks its bubbles in the order of declaration.
class HintBubble {
public:
    /// `name` is the placed bubble; `onOpen` is called each time it has opened.
    HintBubble(Activity& activity, std::string_view name, int delay, std::function<void()> onOpen = {});
    /// A bubble that shows a code of its own instead of the activity's `nextAction`.
    HintBubble(Activity& activity, std::string_view name, int delay, std::function<void()> onOpen,
               const std::string& code);
    HintBubble(const HintBubble&) = delete;
    HintBubble& operator=(const HintBubble&) = delete;

    /// Asks for the bubble. It shows the code that is current once it has been closed for its delay.
    void request() { requested = true; }
    /// Drops a request that has not been shown yet.
    void cancel() { requested = false; }
    /// Opens at once with the given picture.
    void open(std::string_view picture) const;
    void close() const { clip.gotoAndStop(1); }
    bool canAct() const { return clip.isAt("canAct"); }
    /// Open, with this as the current code.
    bool asks(std::string_view wanted) const { return canAct() && code == wanted; }

    /// Puts the tip of its tail there. The bubble lies above it, to the right or, mirrored, to the left.
    void place(Point tip, bool mirrored = false) const;
    /// Where it pictures a thing, an arrow and where the thing goes, the thing beckons until it is held, and then
    /// where it goes: a child who cannot read is told which to touch first.
    void beckon(bool holding) const;

    const Clip clip;

private:
    friend class Activity;
    /// Counts the delay. The bubble opens later in the tick, with `openIfDue`.
    void tick();
    void openIfDue();

    const std::string& code;
    int delay;
    std::function<void()> onOpen;
    bool requested = false;
    bool due = false;
    int count = 0;
};

inline constexpr bool mirrored = true;

}  // namespace wumble
