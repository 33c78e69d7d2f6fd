#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wumble {

class Activity;

/// Points the hint hand at one of the spots that the carried tool has yet to treat, drawn at random. The hand's
/// label is "show_" and the spot's name. Its activity ticks it.
class WoundHand {
public:
    /// `untreated` gives the names of the spots that are left for the carried tool.
    WoundHand(Activity& activity, std::function<std::vector<std::string>()> untreated);

    /// The hand comes two ticks after a tool is picked, and seven after the last touch that did some good. Once it
    /// has come, it stays where it is until `removeHint`.
    void afterPick() { ticksLeft = 1; }
    void afterTouch() { ticksLeft = 6; }
    void removeHint();

    void tick();

private:
    Activity& activity;
    std::function<std::vector<std::string>()> untreated;
    int ticksLeft = 0;
    std::string hintObjName;
    bool isGiven = false;
};

}  // namespace wumble
