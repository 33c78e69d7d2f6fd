/*
 * Makes the kitten's clips agree with the record of what is healed and what she wears. A table
 * gives each hurt's body part, and the clip is looked up afresh in her present pose each time.
 * Changes to the record show when checkWounds runs, so callers change it first and call that
 * afterwards, and again when a new view has been built.
 */
#include "activities/home_treatment/wounds.h"

#include "game/activity/highlight.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

struct Place {
    std::string_view name;
    std::string_view part;
};

// clang-format off
constexpr Place hurts[] = {
    {"thorn", "leftPaw"}, {"wound1", "rightLeg"},
    {"cut1", "body"}, {"cut2", "rightLeg"}, {"cut3", "rightArm"},
    {"scratch1", "leftArm"}, {"scratch2", "body"}, {"scratch3", "leftLeg"},
    {"leaf1", "leftArm"}, {"leaf2", "body"}, {"leaf3", "body"}, {"leaf4", "body"}, {"leaf5", "body"},
    {"leaf6", "rightLeg"}, {"leaf7", "leftLeg"}, {"leaf8", "rightArm"}, {"leaf9", "rightArm"},
    {"dirt1", "rightFoot"}, {"dirt2", "leftFoot"}, {"dirt3", "rightArm"}, {"dirt4", "body"}, {"dirt5", "body"},
};
// clang-format on
constexpr Place bandAidPlaces[] = {{"bandAid1", "leftArm"}, {"bandAid2", "body"}, {"bandAid3", "leftLeg"}};

Clip lookUp(const Clip& kitten, const Place& place) {
    return kitten["wumble1"][place.part][place.name];
}

void highlight(const Clip& object, bool on) {
    constexpr Glow gf1{.colour = glowGreen, .blur = 10, .strength = 3};
    // The glow is set when it has to change, not on every check.
    if (object.hasGlow() != on) object.setGlow(on ? std::optional(gf1) : std::nullopt);
}

bool isFalling(const Clip& leaf) {
    return leaf.frame() > 1 && leaf.isPlaying();
}

}  // namespace

std::vector<std::string> Wounds::left(std::string_view kind) const {
    std::vector<std::string> names;
    for (const Place& hurt : hurts) {
        // Kinds are matched by prefix: "dirt" finds dirt1 to dirt5, less those healed.
        if (hurt.name.starts_with(kind) && has(hurt.name)) names.emplace_back(hurt.name);
    }
    return names;
}

Clip Wounds::clipOf(std::string_view wound) const {
    const auto* hurt = ranges::find(hurts, wound, &Place::name);
    return hurt == std::end(hurts) ? Clip() : lookUp(kitten, *hurt);
}

void Wounds::checkWounds() const {
    const Clip bigArm = closeUp.find("zoom1.rightArm");
    for (const Place& hurt : hurts) {
        const Clip clip = lookUp(kitten, hurt);
        if (hurt.name.starts_with("dirt")) highlight(clip, dirtGlows);
        if (has(hurt.name)) continue;
        // A brushed leaf counts as healed at once, while its clip still plays its fall from frame
        // 2. Hiding it now would cut the fall short; a later check hides it.
        if (!isFalling(clip)) clip.hide();
        bigArm.find(hurt.name).hide();
    }
    for (const Place& place : bandAidPlaces) {
        const Clip bandAid = lookUp(kitten, place);
        const bool isOn = bandAids.contains(place.name);
        // Frame 1 stands for no band-aid.
        bandAid.gotoAndStop(isOn ? Frame(bandAidLabel) : Frame(1));
        highlight(bandAid, isOn && bandAidsGlow);
    }
    clipOf("wound1").gotoAndStop(wound1Frame);
    kitten["wumble1.rightPaw.bandage"].gotoAndStop(isbandage ? 2 : 1);
}

}  // namespace wumble
