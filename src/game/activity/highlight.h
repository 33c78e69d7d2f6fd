#pragma once

#include "platform/display/clip.h"

namespace wumble {

class Activity;

inline constexpr Colour glowGreen{0, 255, 0};
inline constexpr Colour glowCyan{0, 255, 255};

/// A glow that swells and fades around the thing to tap, with a chime on each blink. It is a member of its
/// activity, which ticks it.
class Highlight {
public:
    struct Style {
        int timeToBlink = 16;  ///< Ticks for one blink.
        Colour colour = glowCyan;
        int chimeTick = 5;
    };

    Highlight(Activity& activity, Style style);
    Highlight(const Highlight&) = delete;
    Highlight& operator=(const Highlight&) = delete;

    /// Blinks around `object` from now on, in step with a blink that is already running.
    void start(const Clip& object);
    void stop();
    /// The next blink starts from its beginning, not from where the last one stopped.
    void rewind() { glowCnt = 0; }
    /// What blinks; empty when nothing does.
    const Clip& object() const { return glowObj; }

private:
    friend class Activity;
    void tick();

    Activity& activity;
    Style style;
    Clip glowObj;
    int glowCnt = 0;
};

}  // namespace wumble
