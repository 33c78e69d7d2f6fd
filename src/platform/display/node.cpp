/*
 * Runs the timelines and keeps the tree of children in step with them. A move to another frame
 * first removes and places children, then runs that frame's scripts, which may move the clip
 * again. Children with a placement come and go with the playhead; those without one stay until
 * code detaches them.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <utility>

#include "platform/display/ranges.h"

namespace wumble {

Node::~Node() {
    // A child that an actor owns outlives this node.
    for (const auto& child : children) child->parent = nullptr;
}

std::shared_ptr<Node> Node::make(Stage& stage, std::string_view className) {
    auto node = std::make_shared<Node>(stage);
    if (className.empty()) return node;
    if (const ClipDefinition* definition = stage.library.find(className)) {
        node->become(*definition);
    } else {
        stage.recordFault("unknown class " + std::string(className));
    }
    return node;
}

std::shared_ptr<Node> Node::make(Stage& stage, const Placement& placement) {
    auto node = std::make_shared<Node>(stage);
    node->placement = &placement;
    node->name = placement.name;
    node->visible = !placement.hidden;
    node->taps = placement.taps;
    if (const auto* clip = std::get_if<const ClipDefinition*>(&placement.content)) {
        node->become(**clip);
    } else if (const auto* picture = std::get_if<const Picture*>(&placement.content)) {
        node->picture = *picture;
    } else if (const auto* field = std::get_if<TextField>(&placement.content)) {
        node->field = field;
        node->text = field->text;
    } else {
        node->area = std::get<Area>(placement.content);
    }
    return node;
}

void Node::become(const ClipDefinition& clip) {
    definition = &clip;
    scripts = &stage.scripts.of(clip);
    movedInTick = stage.tickCount;
    firstScriptPending = true;
    // Frames count from 1, so 0 as the previous frame makes everything on frame 1 count as new.
    rebuild(0);
    // After its children, so that its script finds them as their own scripts leave them.
    stage.newborn.push_back(weak_from_this());
}

std::optional<int> Node::frameOf(std::string_view label) const {
    if (!definition) return {};
    const auto found = ranges::find(definition->labels, label, &FrameLabel::name);
    if (found == definition->labels.end()) return {};
    return found->frame;
}

void Node::goTo(int target, bool play) {
    const Stage::Step step(stage);
    // A pending first script runs before the move; afterwards it would run for the wrong frame and
    // could override what the caller asks for here.
    runFirstScript();
    playing = play;
    if (target != frame) enter(target);
}

void Node::setPlaying(bool play) {
    const Stage::Step step(stage);
    runFirstScript();
    playing = play;
}

void Node::advance() {
    // A clip that was made or has already moved in this tick waits for the next one, so it never
    // takes two steps at once.
    if (!playing || movedInTick == stage.tickCount || !isOnStage()) return;
    const Stage::Step step(stage);
    enter(followingFrame());
}

void Node::runFirstScript() {
    // The flag is cleared before the scripts run, because a script that calls `goTo` on its own
    // clip comes back through here.
    if (std::exchange(firstScriptPending, false)) runScripts();
}

void Node::enter(int target) {
    movedInTick = stage.tickCount;
    rebuild(std::exchange(frame, target));
    runScripts();
}

void Node::rebuild(int previousFrame) {
    // Backwards, because `detach` erases from this very vector and would shift the children still
    // to be visited.
    for (std::size_t i = children.size(); i-- > 0;) {
        const Placement* entry = children[i]->placement;
        if (entry && !entry->standsOn(frame)) children[i]->detach();
    }
    bool placedAny = false;
    for (const Placement& entry : definition->placements) {
        // A placement on frames 3 to 8 keeps its instance when the playhead goes from 5 to 7. If
        // code has removed that instance, no new one appears until the playhead enters the span
        // from outside.
        if (!entry.standsOn(frame) || entry.standsOn(previousFrame)) continue;
        place(entry);
        placedAny = true;
    }
    if (!placedAny) return;
    for (const auto& child : children) {
        if (!child->placement || child->placement->mask.empty()) continue;
        if (Node* shape = findChild(child->placement->mask)) child->setMask(shape->shared_from_this());
    }
}

void Node::place(const Placement& entry) {
    // Just above the nearest earlier placement that still lies where the timeline put it.
    const auto below = std::find_if(children.rbegin(), children.rend(), [&](const auto& child) {
        // Addresses give the order back to front, as all placements of a clip lie in one vector.
        return child->placement && !child->reordered && child->placement < &entry;
    });
    // With two timeline children below one that code added, the match is the second, giving index
    // 2, just under the added one. No match gives 0, the very back.
    const auto index = static_cast<std::size_t>(children.rend() - below);
    insert(make(stage, entry), index);
}

void Node::runScripts() {
    const int entered = frame;
    // A clip that code has switched off stays off.
    if (entered == 1 && definition->taps) taps = {taps.self && definition->taps->self, definition->taps->children};
    // Before the scripts, so that a script can still set the clip playing again.
    if (ranges::find(definition->stops, entered) != definition->stops.end()) playing = false;
    for (std::size_t i = 0; i < scripts->size(); ++i) {
        if ((*scripts)[i].frame == entered) (*scripts)[i].run(Clip(weak_from_this()));
    }
    // A script that has moved or stopped the clip takes precedence over the loop.
    if (frame != entered || !playing) return;
    const auto loop = ranges::find(definition->loops, entered, &FrameLoop::frame);
    if (loop != definition->loops.end()) goTo(loop->playFrom, true);
}

void Node::insert(std::shared_ptr<Node> child, std::size_t index) {
    child->parent = this;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
}

void Node::detach() {
    if (!parent) return;
    auto self = shared_from_this();
    // Must come before `parent` is cleared, since the stance is read from the parent's current
    // frame.
    release();
    std::erase(std::exchange(parent, nullptr)->children, self);
    stage.removedNodes.push_back(std::move(self));
}

void Node::release() {
    const Stance now = stance();
    ownMatrix = now.matrix;
    ownAlpha = now.alpha;
    placement = nullptr;
}

Node* Node::findChild(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
    }
    // Direct children win; only then are unnamed ones searched, depth first. What lies inside a
    // named child is not found.
    for (const auto& child : children) {
        if (!child->name.empty()) continue;
        if (Node* found = child->findChild(wanted)) return found;
    }
    return nullptr;
}

bool Node::isOnStage() const {
    const Node* top = this;
    while (top->parent) top = top->parent;
    return top == stage.rootNode.get();
}

void Node::setMask(const std::shared_ptr<Node>& shape) {
    // The old shape is unmarked first, so that setting the same shape again leaves it marked.
    if (const auto old = mask.lock()) old->isMask = false;
    mask = shape;
    if (shape) shape->isMask = true;
}

}  // namespace wumble
