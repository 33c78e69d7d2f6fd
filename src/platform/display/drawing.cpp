// Turns the display list into draw commands.

#include <cmath>

#include "platform/display/node.h"

namespace wumble {
namespace {

/// A child that moves further than this between two frames jumps there instead of sliding.
constexpr float longestSlide = 120;

bool isMirrored(const Matrix& m) {
    return m.a * m.d < m.b * m.c;
}

Stance blend(const Stance& from, const Stance& to, float share) {
    const Matrix& m = from.matrix;
    const Matrix& n = to.matrix;
    const bool jumps = std::abs(n.tx - m.tx) + std::abs(n.ty - m.ty) > longestSlide || isMirrored(m) != isMirrored(n);
    if (jumps) return from;
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    // All-or-nothing changes of alpha swap one picture for another, as in a blink: a cross-fade would show both.
    const bool swaps = std::abs(to.alpha - from.alpha) >= 1;
    return {{mix(m.a, n.a), mix(m.b, n.b), mix(m.c, n.c), mix(m.d, n.d), mix(m.tx, n.tx), mix(m.ty, n.ty)},
            swaps ? from.alpha : mix(from.alpha, to.alpha)};
}

Stance stanceBetweenFrames(const Node& parent, const Node& child, float phase) {
    const Stance now = child.stanceOn(parent.frame);
    const Placement* entry = child.placement;
    if (phase <= 0 || !parent.playing || !entry || entry->stances.size() == 1) return now;
    const int next = parent.followingFrame();
    return entry->standsOn(next) ? blend(now, child.stanceOn(next), phase) : now;
}

void drawSnapshot(DrawList& list, const DrawList& snapshot, const Matrix& world, float alpha) {
    for (draw::Command command : snapshot) {
        std::visit(
            [&](auto& item) {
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

void drawContent(DrawList& list, const Node& node, const Matrix& world, float alpha, float phase) {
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
        if (!child->visible || child->isMask) continue;
        const Stance stance = stanceBetweenFrames(node, *child, phase);
        if (stance.alpha > 0) child->draw(list, world * stance.matrix, alpha * stance.alpha, phase);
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

void Node::draw(DrawList& list, const Matrix& placed, float alpha, float phase) const {
    const Look look = looks ? looks(stage.now()) : Look{};
    const Point origin = placed.apply(Point{});
    const Matrix world =
        looks ? Matrix::placed(origin) * look.matrix * Matrix::placed({-origin.x, -origin.y}) * placed : placed;
    const auto shape = mask.lock();
    if (shape) {
        const Matrix shapeWorld = shape->worldMatrix();
        list.push_back(draw::BeginMask{shape->bounds(shapeWorld)});
        drawShape(list, *shape, shapeWorld);
        list.push_back(draw::BeginMasked{});
    }
    if (look.underlay) {
        if (const auto under = look.underlay->clip.node()) {
            under->draw(list, Matrix::placed(origin) * look.underlay->matrix, alpha * look.underlay->alpha, phase);
        }
    }
    const bool glows = glow && glow->opacity > 0 && glow->strength > 0;
    if (glows) list.push_back(draw::BeginGlow{*glow, bounds(world)});
    drawContent(list, *this, world, alpha * look.alpha, phase);
    if (glows) list.push_back(draw::End{});
    if (shape) list.push_back(draw::End{});
}

}  // namespace wumble
