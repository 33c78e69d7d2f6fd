/*
 * Registers scripts under a class name and hands the engine one merged list per clip definition.
 * Each registration raises a shared revision counter, and a merged list is rebuilt when it is next
 * asked for after the counter has moved. Scripts that name an owner find it by walking up the node
 * tree when they run.
 */
#include "platform/display/scripts.h"

#include <stdexcept>

#include "platform/display/node.h"

namespace wumble {

void Scripts::Class::add(int frame, Script script) {
    if (frame < 1 || frame > frameCount) {
        throw std::logic_error("script for frame " + std::to_string(frame) + " of " + name + ", which has " +
                               std::to_string(frameCount));
    }
    scripts.push_back({frame, std::move(script)});
    ++owner->revision;
}

Scripts::Class& Scripts::operator[](std::string_view className) {
    const int frameCount = library.frameCount(className);
    if (frameCount == 0) throw std::logic_error("script for unknown class " + std::string(className));
    Class& entry = classes[std::string(className)];
    entry.owner = this;
    entry.name = className;
    entry.frameCount = frameCount;
    return entry;
}

const std::vector<Scripts::FrameScript>& Scripts::of(const ClipDefinition& definition) {
    // A new entry has revision 0, as the counter has before the first registration, so its empty
    // list is already right then.
    Resolved& result = resolved[&definition];
    if (result.revision == revision) return result.scripts;

    result.revision = revision;
    result.scripts.clear();
    const auto include = [&](const std::string& className) {
        const auto found = classes.find(className);
        if (found == classes.end()) return;
        result.scripts.insert(result.scripts.end(), found->second.scripts.begin(), found->second.scripts.end());
    };
    // Bases go first, so their scripts stand before the class's own in the merged list.
    for (const std::string& base : definition.likes) include(base);
    include(definition.name);
    return result.scripts;
}

void* Scripts::findOwner(const Clip& clip, void* (*accept)(Actor&)) {
    for (const Node* current = clip.node().get(); current; current = current->parent) {
        if (void* owner = current->actor ? accept(*current->actor) : nullptr) return owner;
    }
    return nullptr;
}

}  // namespace wumble
