#pragma once

// A character's mood is the frame label of its figure. These tables say how moods follow one another.

#include <string_view>
#include <vector>

namespace wumble {

/// One row of a ladder. The first row that fits the figure's label applies.
struct MoodStep {
    /// The whole label or, for a row that moves by frames, any part of it: such moods lie on consecutive frames.
    std::string_view from;
    std::string_view to;
    int frames = 0;
    /// The sound keys that the step plays.
    std::vector<std::string_view> keys;
    /// On a miss, the count towards the next step goes on instead of starting again.
    bool keepsCount = false;
};

/// From the plain mood `from` to the plain mood `to`.
MoodStep plainStep(std::string_view from, std::string_view to, std::vector<std::string_view> keys = {});
/// From any label that contains `part`, by a number of frames; by 0 the mood stays.
MoodStep posedStep(std::string_view part, int frames, std::vector<std::string_view> keys = {});

/// A sound that is stopped as soon as the figure's label contains none of `words`.
struct MoodSound {
    int sound = 0;
    std::vector<std::string_view> words;
};

struct Moods {
    /// The step taken each time the character has waited its period.
    std::vector<MoodStep> impatience;
    /// The step taken when a carried item misses its place.
    std::vector<MoodStep> miss;
    std::vector<MoodSound> sounds;
};

/// Normal, watching, tense, then swinging between sobbing and tense.
Moods tibbyMoods();
/// Tibby's friends skip the watching, have voices of their own, and do not mind a miss.
Moods friendMoods(std::string_view tenseKey, int tenseSound, std::string_view sobKey, int sobSound);
/// Grown-ups get tense over a wait or a miss, silently, and no further.
Moods grownUpMoods();
/// The kitten under treatment swings between sad and sobbing. Her activity has the sound key "wumble_sob".
Moods patientMoods();

}  // namespace wumble
