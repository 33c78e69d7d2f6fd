// Where a display object lies, and what a tap finds.

#include <algorithm>

#include "platform/display/node.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

Rect ownBox(const Node& node) {
    if (node.picture) return node.picture->box;
    if (node.field) return node.field->box;
    if (node.area) return node.area->box;
    return node.snapshot ? viewRect : Rect{};
}

/// A point outside the mask, or where the arithmetic has run beyond all numbers, is a miss.
bool isSolid(const Picture& picture, Point local) {
    const HitMask& mask = picture.hitMask;
    if (mask.solid.empty()) return false;
    const float across = (local.x - picture.box.x) / picture.box.width;
    const float down = (local.y - picture.box.y) / picture.box.height;
    const bool inside = across >= 0 && across <= 1 && down >= 0 && down <= 1;  // False for what is not a number.
    if (!inside) return false;
    const auto cell = [](float share, int count) { return std::min(static_cast<int>(share * count), count - 1); };
    return mask.solid[static_cast<std::size_t>(cell(down, mask.rows)) * mask.columns + cell(across, mask.columns)];
}

bool coversItself(const Node& node, Point local) {
    return ownBox(node).contains(local) && (!node.picture || isSolid(*node.picture, local));
}

bool isSeenAt(const Node& node, Point view);

Point intoChild(const Node& child, Point local) {
    return child.stance().matrix.inverse().apply(local);
}

/// Whether any artwork of the node lies under the point, whatever the flags say.
bool covers(const Node& node, Point local, Point view) {
    return coversItself(node, local) || ranges::any_of(node.children, [&](const auto& child) {
               return isSeenAt(*child, view) && covers(*child, intoChild(*child, local), view);
           });
}

bool isSeenAt(const Node& node, Point view) {
    if (!node.visible || node.isMask) return false;
    const auto shape = node.mask.lock();
    return !shape || covers(*shape, shape->worldMatrix().inverse().apply(view), view);
}

/// What a timeline places without a name is only artwork of the clip that holds it.
bool isArtwork(const Node& node) {
    return node.placement && node.name.empty();
}

/// The innermost object that takes the tap. Where that is artwork, the caller claims it.
Node* pick(Node& node, Point local, Point view) {
    if (!node.taps.children) return node.taps.self && covers(node, local, view) ? &node : nullptr;
    for (const auto& child : views::reverse(node.children)) {
        if (!isSeenAt(*child, view)) continue;
        Node* found = pick(*child, intoChild(*child, local), view);
        if (found && !isArtwork(*found)) return found;
        if (found && node.taps.self) return &node;
    }
    return node.taps.self && coversItself(node, local) ? &node : nullptr;
}

}  // namespace

Stance Node::stanceOn(int parentFrame) const {
    Stance result;
    if (placement) {
        const int last = static_cast<int>(placement->stances.size()) - 1;
        result = placement->stances[std::clamp(parentFrame - placement->firstFrame, 0, last)];
    }
    if (ownMatrix) result.matrix = *ownMatrix;
    if (ownAlpha) result.alpha = *ownAlpha;
    return result;
}

Matrix Node::worldMatrix() const {
    return parent ? parent->worldMatrix() * stance().matrix : stance().matrix;
}

Rect Node::bounds(const Matrix& world) const {
    Rect result = world.apply(ownBox(*this));
    for (const auto& child : children) result = result.united(child->bounds(world * child->stance().matrix));
    return result;
}

Node* Node::targetAt(Point point) {
    return pick(*this, worldMatrix().inverse().apply(point), point);
}

}  // namespace wumble
