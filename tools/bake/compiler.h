#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "bake/pictures.h"
#include "bake/rig.h"
#include "bake/templates.h"

namespace wumble::bake {

using Shown = decltype(Placement::content);

/// Turns what is written into definitions, each once. It owns all that it hands out.
class Compiler {
public:
    Compiler(const Sources& classes, const Sources& rigSources, Pictures& pictures, Errors& errors)
        : pictures(pictures), errors(errors), classes(classes), rigSources(rigSources) {}

    /// A template with a parameter that has no default is never baked by itself.
    bool isOpenTemplate(const Node& clip) const;
    /// What `show` takes: the name of a picture or of a class, or a clip in place.
    Shown shown(const Node& node);
    Shown recoloured(const Shown& shown, const Recolouring& recolouring);
    /// The box around the ink, as it is on frame 1.
    Rect boundsOf(const Shown& shown) const;

    /// The frame count of the longest clip so far that is like this class; at least 1.
    int longestLike(const std::string& className) const;

    const Rig& rig(const Node& name);
    /// Finds the faults in those words and motions of a rig that no pose uses.
    void checkRig(const Node& name);

    Pictures& pictures;
    Errors& errors;

private:
    const ClipDefinition* compiled(const std::string& name, const Node& written, const Node& user);
    const ClipDefinition* recolouredClip(const ClipDefinition& clip, const Recolouring& recolouring);
    bool recolour(ClipDefinition& clip, const Recolouring& recolouring);

    const Sources& classes;
    const Sources& rigSources;
    std::unordered_map<std::string, ClipDefinition> clips;
    std::unordered_map<std::string, const ClipDefinition*> variants;
    std::set<std::string> underway;
    std::map<std::string, Rig> rigs;
};

}  // namespace wumble::bake
