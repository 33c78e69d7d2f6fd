/*
 * Builds the mood ladders that Impatience climbs. Plain rows name their target label, posed rows
 * move by frames, and the sounds list tells which voice to stop once the mood has passed.
 */
#include "game/activity/moods.h"

#include "sound/game_sound_ids.h"

namespace wumble {

MoodStep plainStep(std::string_view from, std::string_view to, std::vector<std::string_view> keys) {
    return {from, to, 0, std::move(keys)};
}

// The empty target is what marks a posed row for Impatience::climb.
MoodStep posedStep(std::string_view part, int frames, std::vector<std::string_view> keys) {
    return {part, {}, frames, std::move(keys)};
}

// Waiting leads from normal through watch and tense to sob, then back and forth between the last
// two. A miss skips watch. A miss while sobbing keeps the pose, by "sob" to "sob" or by 0 frames,
// yet still counts as a step, so the wait restarts and the score is late.
Moods tibbyMoods() {
    return {.impatience = {plainStep("normal", "watch", {"watch"}), plainStep("watch", "tense", {"tense"}),
                           plainStep("tense", "sob", {"sob"}), plainStep("sob", "tense", {"stopSob", "tense"}),
                           posedStep("normal_", 1, {"tense"}), posedStep("tense_", 1, {"sob"}),
                           posedStep("sob_", -1, {"stopSob", "tense"})},
            .miss = {plainStep("normal", "tense", {"tense"}), plainStep("watch", "tense", {"tense"}),
                     plainStep("tense", "sob", {"sob"}), plainStep("sob", "sob"), posedStep("normal_", 1, {"tense"}),
                     posedStep("tense_", 1, {"sob"}), posedStep("sob_", 0)},
            .sounds = {{SOUND_WATCH, {"watch"}}, {SOUND_TENSED, {"tense"}}, {SOUND_SOB, {"sob"}}}};
}

// With no miss ladder, Impatience::noticeMiss returns at once and the count runs on.
Moods friendMoods(std::string_view tenseKey, int tenseSound, std::string_view sobKey, int sobSound) {
    return {.impatience = {plainStep("normal", "tense", {tenseKey}), plainStep("tense", "sob", {sobKey}),
                           plainStep("sob", "tense", {tenseKey}), posedStep("normal_", 1, {tenseKey}),
                           posedStep("tense_", 1, {sobKey}), posedStep("sob_", -1, {tenseKey})},
            .sounds = {{tenseSound, {"tense"}}, {sobSound, {"sob"}}}};
}

// No row starts from tense, so the climb ends there.
Moods grownUpMoods() {
    const std::vector ladder{plainStep("normal", "tense"), posedStep("normal_", 1)};
    return {.impatience = ladder, .miss = ladder};
}

Moods patientMoods() {
    return {.impatience = {plainStep("sad", "sob", {"wumble_sob"}), plainStep("sob", "sad")},
            .sounds = {{SOUND_WUMBLE_SOB, {"sob"}}}};
}

}  // namespace wumble
