#pragma once

#include <functional>

#include "game/activity/moods.h"
#include "platform/display/clip.h"

namespace wumble {

class Activity;

/// A character who grows sadder by steps while the player keeps them waiting. It is a member of its activity,
/// which ticks its characters in the order of declaration and tells them of every miss.
class Impatience {
public:
    /// `figure` is the activity's field for the clip that shows the character now; it may be empty.
    /// A step comes every `period` ticks.
    Impatience(Activity& activity, const Clip& figure, int period, Moods moods);
    Impatience(const Impatience&) = delete;
    Impatience& operator=(const Impatience&) = delete;

    /// The character now expects an action; the count starts from 0.
    void expect();
    /// The character expects nothing any more; the count goes back to 0.
    void rest();

    /// Set: the character expects nothing and its count stands still.
    bool isWaiting = true;
    int responseTime = 0;
    /// The character's own drag copy: nobody grows impatient while being carried.
    Clip copy;
    /// A held thing moves aside from this character's face; not from a patient's, which is what it is held to.
    bool faceKeptClear = true;
    /// Called each time a step is due, after it and whether or not a row applied; also after a miss.
    std::function<void()> afterStep;

private:
    friend class Activity;
    void tick();
    void noticeMiss();
    void stopStaleSounds() const;
    const MoodStep* climb(const std::vector<MoodStep>& ladder);

    Activity& activity;
    const Clip& figure;
    int period;
    Moods moods;
};

}  // namespace wumble
