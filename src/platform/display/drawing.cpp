// Turns the display list into draw commands.

#include <utility>
#include <variant>

#include "platform/display/node.h"

namespace wumble {
namespace {

// Replays a stored list under another transform. It works on copies, so the same snapshot can be
// drawn again elsewhere.
void drawSnapshot(DrawList& list, const DrawList& snapshot, const Matrix& world, float alpha) {
    for (draw::Command command : snapshot) {
        std::visit(
            [&](auto& item) {
                // The matrix test comes first because a fill has both members: its box is in its
                // own units and its matrix already carries the move, so shifting the box as well
                // would apply `world` twice. The boxes of glows and masks are in view units and
                // are moved themselves; `BeginMasked` and `End` pass unchanged.
                if constexpr (requires { item.matrix; }) {
                    item.matrix = world * item.matrix;
                    item.alpha *= alpha;
                } else if constexpr (requires { item.box; }) {
                    item.box = world.apply(item.box);
                }
            },
            command);
        list.push_back(std::move(command));
    }
}

void drawContent(DrawList& list, const Node& node, const Matrix& world, float alpha) {
    if (node.picture) {
        if (world.apply(node.picture->box).overlaps(viewRect)) list.push_back(draw::Sprite{node.picture, world, alpha});
    } else if (node.field) {
        if (!node.text.empty()) list.push_back(draw::Text{node.field, node.text, world, alpha});
    } else if (node.area) {
        if (node.area->colour) list.push_back(draw::Fill{node.area->box, *node.area->colour, world, alpha});
    } else if (node.snapshot) {
        drawSnapshot(list, *node.snapshot, world, alpha);
    }
    for (const auto& child : node.children) {
        // A mask's shape reaches the list through `drawShape` instead, called for the node that it
        // masks.
        if (!child->visible || child->isMask) continue;
        const Stance stance = child->stance();
        if (stance.alpha > 0) child->draw(list, world * stance.matrix, alpha * stance.alpha);
    }
}

/// As a mask's shape every picture and area is opaque.
void drawShape(DrawList& list, const Node& node, const Matrix& world) {
    if (node.picture) list.push_back(draw::Sprite{node.picture, world, 1});
    if (node.area) list.push_back(draw::Fill{node.area->box, {255, 255, 255}, world, 1});
    for (const auto& child : node.children) {
        if (child->visible) drawShape(list, *child, world * child->stance().matrix);
    }
}

}  // namespace

void Node::draw(DrawList& list, const Matrix& placed, float alpha) const {
    // Asked at the last tick's time, so that what it sets in motion moves at the tick rate as the timelines do.
    const Look look = looks ? looks(stage.lastTick()) : Look{};
    const Point origin = placed.apply(Point{});
    // The look acts about the object's own origin: with the origin at (100, 50) and a look that
    // doubles, the point (110, 50) becomes (10, 0), then (20, 0), and lands on (120, 50).
    const Matrix world =
        looks ? Matrix::placed(origin) * look.matrix * Matrix::placed({-origin.x, -origin.y}) * placed : placed;
    const auto shape = mask.lock();
    if (shape) {
        const Matrix shapeWorld = shape->worldMatrix();
        list.push_back(draw::BeginMask{shape->bounds(shapeWorld)});
        drawShape(list, *shape, shapeWorld);
        list.push_back(draw::BeginMasked{});
    }
    // Drawn inside the mask but before the glow opens, and without the look's own matrix and
    // alpha.
    if (look.underlay) {
        if (const auto under = look.underlay->clip.node()) {
            under->draw(list, Matrix::placed(origin) * look.underlay->matrix, alpha * look.underlay->alpha);
        }
    }
    const bool glows = glow && glow->opacity > 0 && glow->strength > 0;
    if (glows) list.push_back(draw::BeginGlow{*glow, bounds(world)});
    drawContent(list, *this, world, alpha * look.alpha);
    // The glow closes before the mask, since an `End` does not say which command it matches.
    if (glows) list.push_back(draw::End{});
    if (shape) list.push_back(draw::End{});
}

}  // namespace wumble
