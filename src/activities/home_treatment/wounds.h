#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace wumble {

/// What ails the kitten, and what has been put on her. Each of her poses is built afresh with every hurt, so the truth
/// is kept here, by instance name: "thorn", "cut1", "scratch2", "leaf9", "dirt4", "wound1".
class Wounds {
public:
    Wounds(Clip kitten, Clip closeUp) : kitten(std::move(kitten)), closeUp(std::move(closeUp)) {}

    bool has(std::string_view wound) const { return !healed.contains(wound); }
    /// The names of those of a kind ("cut", "leaf"...) that are still there, in the order of their numbers.
    std::vector<std::string> left(std::string_view kind) const;
    void heal(std::string_view wound) { healed.emplace(wound); }
    /// Its clip in the pose that she shows now.
    Clip clipOf(std::string_view wound) const;

    /// Makes her present pose, and the close-up, show all this.
    void checkWounds() const;

    /// The band-aids that are on her, "bandAid1" to "bandAid3", each over the scratch of its number.
    std::set<std::string, std::less<>> bandAids;
    /// Their design; "normal" until one is chosen.
    std::string bandAidLabel = "normal";
    /// How far the graze on her leg has been cleaned.
    int wound1Frame = 1;
    bool isbandage = false;
    bool bandAidsGlow = false;
    bool dirtGlows = false;

private:
    Clip kitten;
    Clip closeUp;
    std::set<std::string, std::less<>> healed;
};

}  // namespace wumble
