/*
 * Turns each subject asked for into exhibits that name a class to play. Rig words, motions, single
 * pictures and clips given in YAML are no classes yet, so `addMadeUp` writes a definition for each
 * into `extraClasses` and lets the exhibit name that. This text has to be baked with the content
 * before the exhibits can be played.
 */
#include "look/exhibits.h"

#include <algorithm>

namespace wumble::look {
namespace {

constexpr int longestMotionStrip = 8;

std::string showing(const std::string& picture) {
    return "{children: [" + picture + "]}";
}

}  // namespace

Exhibition::Exhibition(const std::vector<Subject>& subjects, bake::Compiler& compiler) {
    for (const Subject& subject : subjects) {
        if (subject.mode == Mode::rig) {
            addWords(subject, compiler.rig(bake::Node().asScalar(subject.name)));
        } else if (subject.mode == Mode::motions) {
            addMotions(subject, compiler.rig(bake::Node().asScalar(subject.name)));
        } else if (subject.mode == Mode::sheet) {
            for (const std::string& picture : compiler.pictures.namesOn(subject.name)) {
                // The caption leaves out the sheet's name and the character after it: "birds.owl"
                // on the sheet "birds" becomes "owl".
                addMadeUp(Mode::labels, showing(picture), picture.substr(subject.name.size() + 1));
            }
        } else {
            addClip(subject);
        }
    }
}

void Exhibition::addMadeUp(Mode mode, const std::string& clip, const std::string& caption, const std::string& frame) {
    // The list grows with each exhibit, so no two made-up names are equal. After `Look0` and a
    // plain class comes `Look2`.
    const std::string name = "Look" + std::to_string(exhibits.size());
    extraClasses += name + ": " + clip + "\n";
    exhibits.push_back({mode, name, frame, caption});
}

void Exhibition::addClip(const Subject& subject) {
    // YAML is tested for first, since it can hold a dot as well. Having no short name, it is
    // captioned by its place, from "#1".
    if (subject.name.starts_with('{')) {
        addMadeUp(subject.mode, subject.name, "#" + std::to_string(exhibits.size() + 1), subject.part);
    } else if (subject.name.find('.') != std::string::npos) {
        addMadeUp(subject.mode, showing(subject.name), subject.name);
    } else {
        exhibits.push_back({subject.mode, subject.name, subject.part, subject.name});
    }
}

void Exhibition::addWords(const Subject& subject, const bake::Rig& rig) {
    for (const bake::WordGroup& group : rig.groups) {
        // Without a part, all groups are shown.
        if (!subject.part.empty() && subject.part != group.name) continue;
        for (const auto& [word, setting] : group.words) {
            const std::string choice = group.name + ": " + word;
            addMadeUp(Mode::labels, "{rig: " + subject.name + ", " + choice + "}", choice);
        }
    }
}

void Exhibition::addMotions(const Subject& subject, const bake::Rig& rig) {
    for (const auto& [name, motion] : rig.motions) {
        if (!subject.part.empty() && subject.part != name) continue;
        // Shorter than half its period, a motion would be damped.
        const int period = static_cast<int>(motion.period);
        // At most 8 frames, unless half the period is longer: a period of 6 gives 6 frames, 12
        // gives 8, and 20 gives 10.
        const int frames = std::max(std::min(period, longestMotionStrip), (period + 1) / 2);
        addMadeUp(
            Mode::strip,
            "{rig: " + subject.name + ", still: true, motion: " + name + ", frames: " + std::to_string(frames) + "}",
            name);
    }
}

}  // namespace wumble::look
