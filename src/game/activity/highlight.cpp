/*
 * Each tick moves a counter through one blink and derives the glow from it; start and stop only
 * change which clip receives it.
 */
#include "game/activity/highlight.h"

#include <algorithm>

#include "game/activity/activity.h"

namespace wumble {

Highlight::Highlight(Activity& activity, Style style) : activity(activity), style(style) {
    activity.highlight = this;
}

void Highlight::start(const Clip& object) {
    // Clears the old clip's glow, but spares a clip that is already blinking from a flicker.
    if (object != glowObj) glowObj.setGlow({});
    glowObj = object;
}

void Highlight::stop() {
    start({});
    activity.stopSound(SOUND_HIGHLIGHT);
}

void Highlight::tick() {
    if (!glowObj) return;
    ++glowCnt;
    if (glowCnt == style.chimeTick) activity.playEffects("highlight");

    // Rises to the middle of the blink and falls again: with 16 ticks, tick 6 gives height 6 and
    // tick 12 gives 4. Odd heights leave the glow unchanged.
    const int height = std::min(glowCnt, style.timeToBlink - glowCnt);
    if (height % 2 == 0) {
        const float level = static_cast<float>(height) / 2;
        glowObj.setGlow(Glow{.colour = style.colour, .blur = level * 0.8F + 5, .strength = level * 0.7F});
    }
    if (glowCnt == style.timeToBlink) {
        glowCnt = 0;
        activity.stopSound(SOUND_HIGHLIGHT);
    }
}

}  // namespace wumble
