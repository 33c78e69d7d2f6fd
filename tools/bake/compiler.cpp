/*
 * Turns class sources into clip definitions on demand: asking for a class compiles it and, through
 * its timeline, whatever it shows. Results are kept by name and handed out as pointers, so a clip
 * used in many places is built once. Recolouring makes variants of finished clips and keeps those
 * in the same store. Since the store grows as classes are asked for, longestLike gives its full
 * answer once all classes are compiled.
 */
#include "bake/compiler.h"

#include <algorithm>

#include "bake/child.h"
#include "bake/support.h"
#include "bake/timeline.h"

namespace wumble::bake {
namespace {

/// Ends a template that shows itself with ever new values.
constexpr std::size_t deepestNesting = 64;

}  // namespace

bool Compiler::isOpenTemplate(const Node& clip) const {
    // A template whose parameters all have a value is not open and compiles like a plain class.
    return clip["params"] && !expand(clip, classes).missing.empty();
}

Shown Compiler::shown(const Node& node) {
    // A clip written in place is named by its hash, so the same clip written twice is built once.
    // Text with a dot names a picture, any other text a class.
    if (!node.isScalar()) return compiled("~" + hex(node.hash()), node, node);
    if (node.text().find('.') != std::string::npos) return pictures.find(node);
    const auto source = classes.find(node.text());
    if (source == classes.end()) throw node.error("unknown class '" + node.text() + "'");
    return compiled(node.text(), source->second.value, node);
}

const ClipDefinition* Compiler::compiled(const std::string& name, const Node& written, const Node& user) {
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;
    // A name that is met again while it is still being built closes a circle. This throws before
    // the insert, so the outer build's entry stays.
    if (underway.contains(name) || underway.size() > deepestNesting) throw user.error("this clip shows itself");
    underway.insert(name);
    ClipDefinition clip;
    // A fault inside is recorded and the clip is stored as far as it got, so later users find it
    // and do not report the fault again. The name also leaves `underway` that way.
    errors.attempt([&] {
        const Expansion expansion = expand(written, classes);
        if (!expansion.missing.empty()) throw user.error("parameter '" + expansion.missing[0] + "' is not given");
        clip = readTimeline(expansion.clip, *this);
        clip.likes = expansion.likes;
        recolour(clip, readRecolouring(expansion.clip["recolour"]));
    });
    underway.erase(name);
    clip.name = name;
    // Others hold this address, so the container must not move its values as it grows.
    return &(clips[name] = std::move(clip));
}

Shown Compiler::recoloured(const Shown& shown, const Recolouring& recolouring) {
    if (recolouring.empty()) return shown;
    if (const auto* picture = std::get_if<const Picture*>(&shown)) return pictures.recoloured(**picture, recolouring);
    if (const auto* clip = std::get_if<const ClipDefinition*>(&shown)) return recolouredClip(**clip, recolouring);
    return shown;
}

const ClipDefinition* Compiler::recolouredClip(const ClipDefinition& clip, const Recolouring& recolouring) {
    const std::string name = clip.name + suffixFor(recolouring);
    if (const auto known = variants.find(name); known != variants.end()) return known->second;
    ClipDefinition variant = clip;
    // Where no picture beneath changes, the original stands for the variant and no copy is kept.
    if (!recolour(variant, recolouring)) return variants[name] = &clip;
    variant.name = name;
    // The class counts as the variant's nearest likeness. Clips written in place are not declared
    // classes and add nothing.
    if (classes.contains(clip.name)) variant.likes.insert(variant.likes.begin(), clip.name);
    return variants[name] = &(clips[name] = std::move(variant));
}

/// Whether any picture beneath the clip changed.
bool Compiler::recolour(ClipDefinition& clip, const Recolouring& recolouring) {
    const auto address = [](const Shown& shown) -> const void* {
        if (const auto* picture = std::get_if<const Picture*>(&shown)) return *picture;
        const auto* inner = std::get_if<const ClipDefinition*>(&shown);
        return inner ? *inner : nullptr;
    };
    bool changed = false;
    for (Placement& placement : clip.placements) {
        // Change is told by address, which works because recoloured hands back the same pointer
        // when nothing changes. Texts and areas give null both times and so do not count.
        const void* before = address(placement.content);
        placement.content = recoloured(placement.content, recolouring);
        changed |= address(placement.content) != before;
    }
    return changed;
}

Rect Compiler::boundsOf(const Shown& shown) const {
    if (const auto* picture = std::get_if<const Picture*>(&shown)) return pictures.rasterOf(**picture).ink;
    if (const auto* field = std::get_if<TextField>(&shown)) return field->box;
    if (const auto* area = std::get_if<Area>(&shown)) return area->box;
    const std::vector<Placement>& children = std::get<const ClipDefinition*>(shown)->placements;
    const auto boxOf = [&](const Placement& child) { return child.stances[0].matrix.apply(boundsOf(child.content)); };
    Rect bounds;
    for (const Placement& child : children) {
        // Bounds are those of frame 1: children that come later or are hidden add nothing, and so
        // stances[0] is the stance on that frame.
        if (!child.standsOn(1) || child.hidden) continue;
        const auto mask =
            child.mask.empty() ? children.end() : std::ranges::find(children, child.mask, &Placement::name);
        // A masked child counts just where the mask overlaps it: a box from 0 to 100 under a mask
        // from 50 to 150 gives 50 to 100. If no child has the mask's name, the whole box counts.
        bounds = bounds.united(mask == children.end() ? boxOf(child) : boxOf(child).intersection(boxOf(*mask)));
    }
    return bounds;
}

int Compiler::longestLike(const std::string& className) const {
    // A template that no clip is like gets one frame.
    int longest = 1;
    for (const auto& [name, clip] : clips) {
        if (std::ranges::count(clip.likes, className) > 0) longest = std::max(longest, clip.frameCount);
    }
    return longest;
}

const Rig& Compiler::rig(const Node& name) {
    if (const auto known = rigs.find(name.text()); known != rigs.end()) return known->second;
    return rigs.emplace(name.text(), Rig(name, rigSources, errors)).first->second;
}

void Compiler::checkRig(const Node& name) {
    for (const Node& slot : rig(name).everySlotValue()) {
        // Compiling what each slot shows brings out its faults even if no class uses the rig. Each
        // slot has its own attempt, so one fault does not hide the next.
        errors.attempt([&] {
            if (slot["show"]) shown(slot["show"]);
        });
    }
}

}  // namespace wumble::bake
