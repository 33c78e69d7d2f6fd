/*
 * Counts how long a character has been kept waiting and moves its figure along a mood ladder,
 * either when the period is over or on a miss. Both paths go through climb, which also plays the
 * sounds and marks the next score as late.
 */
#include "game/activity/impatience.h"

#include "game/activity/activity.h"
#include "platform/display/ranges.h"

namespace wumble {

Impatience::Impatience(Activity& activity, const Clip& figure, int period, Moods moods)
    : activity(activity), figure(figure), period(period), moods(std::move(moods)) {
    activity.characters.push_back(this);
}

void Impatience::expect() {
    isWaiting = false;
    responseTime = 0;
}

void Impatience::rest() {
    isWaiting = true;
    responseTime = 0;
}

void Impatience::tick() {
    if (isWaiting || !figure || activity.isCarrying(copy)) return;
    // Tested before the increment: with a period of 3 the first step comes on tick 4, which leaves
    // the count at 1, and the next on tick 7.
    if (responseTime >= period) {
        climb(moods.impatience);
        responseTime = 0;
        if (afterStep) afterStep();
    }
    ++responseTime;
}

void Impatience::noticeMiss() {
    if (isWaiting || !figure || moods.miss.empty()) return;
    const MoodStep* step = climb(moods.miss);
    // If no row applied, the count runs on as if there had been no miss.
    if (step && !step->keepsCount) responseTime = 0;
    if (afterStep) afterStep();
}

const MoodStep* Impatience::climb(const std::vector<MoodStep>& ladder) {
    const auto step = ranges::find_if(ladder, [&](const MoodStep& row) {
        // A row without a target matches part of the label and moves by frames; one with a target
        // needs the exact label. The first match wins, so row order matters.
        return row.to.empty() ? figure.labelContains(row.from) : figure.isAt(row.from);
    });
    if (step == ladder.end()) return nullptr;
    figure.gotoAndStop(step->to.empty() ? Frame(figure.frame() + step->frames) : Frame(step->to));
    for (const std::string_view key : step->keys) activity.playEffects(key);
    activity.addScore = Activity::lateScore;
    return &*step;
}

void Impatience::stopStaleSounds() const {
    if (!figure) return;
    for (const MoodSound& mood : moods.sounds) {
        const auto shown = [&](std::string_view word) { return figure.labelContains(word); };
        if (ranges::none_of(mood.words, shown)) activity.stopSound(mood.sound);
    }
}

}  // namespace wumble
