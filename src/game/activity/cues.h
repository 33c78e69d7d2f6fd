#pragma once

// The frame scripts that nearly every story needs, ready to be registered:
//
//     clips["Mc_Roadcat2comein_487"].at(13, cue::sound("jump")).at(18, cue::nextPose("angry"));
//     clips["KW_onopoor_439"].at(33, cue::stopAndCall(&Step2_WumbleCat::tibbySaidPoorKitty));
//
// Keys and labels are string literals.

#include "game/activity/activity.h"

namespace wumble {

/// Counts one pass of a loop. On the last of `passes` the counter goes back to 0 and this is true.
inline bool countPass(int& counter, int passes) {
    if (++counter != passes) return false;
    counter = 0;
    return true;
}

namespace cue {

/// Plays a sound key of the activity. For a pose that several activities show, name the `Story` in which it does.
template <class Story = Activity>
auto sound(std::string_view key) {
    return [key](Story& story) { story.playEffects(key); };
}

/// Plays a sound key on the first pass of a counted loop only.
template <class Story>
auto soundOnFirstPass(int Story::*counter, std::string_view key) {
    return [counter, key](Story& story) {
        if (story.*counter == 0) story.playEffects(key);
    };
}

/// Stops the pose and sends the figure that shows it to another label.
template <class Story = Activity>
auto nextPose(std::string_view label) {
    return [label](Story& /*story*/, const Clip& self) {
        self.stop();
        self.parent().gotoAndStop(label);
    };
}

/// Counts the pass. On the last one it clears the counter and sends the figure to another label.
template <class Story>
auto nextPoseAfter(int Activity::*counter, int passes, std::string_view label) {
    return [counter, passes, label](Story& story, const Clip& self) {
        if (countPass(story.*counter, passes)) self.parent().gotoAndStop(label);
    };
}

/// Tibby babbles between two frames of a pose.
inline Scripts::Class& talks(Scripts::Class& pose, int from, int until) {
    return pose.at(from, sound("talk")).at(until, sound("stopTalk"));
}

/// Calls a beat of the story; the clip plays on.
template <class Story>
auto call(void (Story::*beat)()) {
    return [beat](Story& story) { (story.*beat)(); };
}

/// Stops the clip and calls a beat of the story.
template <class Story>
auto stopAndCall(void (Story::*beat)()) {
    return [beat](Story& story, const Clip& self) {
        self.stop();
        (story.*beat)();
    };
}

/// Counts the pass. On the last one it clears the counter, stops the clip and calls a beat of the story.
template <class Base, class Story>
auto afterPasses(int Base::*counter, int passes, void (Story::*beat)()) {
    return [counter, passes, beat](Story& story, const Clip& self) {
        if (!countPass(story.*counter, passes)) return;
        self.stop();
        (story.*beat)();
    };
}

/// Counts the pass and calls a beat of the story on that one pass. The clip plays on and the counter keeps counting.
template <class Base, class Story>
auto onPass(int Base::*counter, int pass, void (Story::*beat)()) {
    return [counter, pass, beat](Story& story) {
        if (++(story.*counter) == pass) (story.*beat)();
    };
}

/// The end of a loop: back to `label` until the last pass, which plays on.
template <class Story>
auto repeatFrom(std::string_view label, int Story::*counter, int passes) {
    return [label, counter, passes](Story& story, const Clip& self) {
        if (!countPass(story.*counter, passes)) self.gotoAndPlay(label);
    };
}

/// The end of a talking loop: back to `label` until the last pass, which stops the talk and plays on.
template <class Story>
auto repeatTalk(int Story::*counter, int passes, std::string_view label = "playA") {
    return [counter, passes, label](Story& story, const Clip& self) {
        if (countPass(story.*counter, passes)) {
            story.playEffects("stopTalk");
        } else {
            self.gotoAndPlay(label);
        }
    };
}

}  // namespace cue
}  // namespace wumble
