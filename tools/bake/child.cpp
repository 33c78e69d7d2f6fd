/*
 * Reads one child of a clip from its YAML node: what it shows, on which frames, where it starts
 * and how its keys move it. Frame numbers and labels go through a FrameReader, whose labels must
 * be filled in before a child is read. The Child that results can then be asked for its stance on
 * a frame, and that stance checked against the budget. Faulty input throws an error that points to
 * the node at fault.
 */
#include "bake/child.h"

#include <algorithm>

#include "bake/compiler.h"
#include "platform/content/budget.h"

namespace wumble::bake {
namespace {

// The highest frame number that content may name; numbering starts at 1.
constexpr int longestClip = 10000;

Align readAlign(const Node& node) {
    if (!node || node.text() == "centre") return Align::centre;
    if (node.text() == "left") return Align::left;
    if (node.text() == "right") return Align::right;
    throw node.error("unknown alignment '" + node.text() + "'");
}

/// As far as the budget lets content lie from the view.
Rect boxWithin(const Node& node) {
    const Rect box = node.box();
    const std::array sides{box.x, box.y, box.width, box.height};
    // Position and size are each held to the limit, on either side of zero.
    if (std::ranges::any_of(sides, [](float side) { return std::abs(side) > budget::farthest; })) {
        throw node.error("a box beyond the budget's " + std::to_string(static_cast<int>(budget::farthest)) +
                         " view units");
    }
    return box;
}

TextField readText(const Node& node) {
    TextField field{node["text"].text(), boxWithin(node.required("box"))};
    // Counted in bytes, not letters: in UTF-8 an accented letter takes two or more.
    if (field.text.size() > budget::textBytes) {
        throw node["text"].error("a text of " + std::to_string(field.text.size()) + " bytes, beyond the budget's " +
                                 std::to_string(budget::textBytes));
    }
    if (node["size"]) field.size = node["size"].number();
    if (field.size < budget::leastTextSize || field.size > budget::textSize) {
        throw node["size"].error("a size beyond the budget's 1 to 200");
    }
    if (node["colour"]) field.colour = node["colour"].colour();
    if (node["outline"]) field.outline = node["outline"].colour();
    field.align = readAlign(node["align"]);
    return field;
}

Shown readShown(const Node& node, Compiler& compiler) {
    // The first key found decides, in the order show, area, fill. A node with none of them is read
    // as a text, which needs a box. Recolouring applies to `show` alone.
    if (node["show"]) return compiler.recoloured(compiler.shown(node["show"]), readRecolouring(node["recolour"]));
    if (node["area"]) return Area{boxWithin(node["area"])};
    if (node["fill"]) return Area{boxWithin(node["fill"]), node.required("colour").colour()};
    return readText(node);
}

void readFrames(const Node& node, FrameReader& frames, Placement& placement) {
    placement.lastFrame = toTheEnd;
    if (!node) return;
    if (node.isList() && node.items().size() != 2) throw node.error("expected [first, last]");
    // A single value serves as both ends: 5 means frame 5 alone, while a label covers its whole
    // stretch. Without `frames` the child stays to the end.
    placement.firstFrame = frames.frame(node.isList() ? node.items()[0] : node);
    placement.lastFrame = frames.endOf(node.isList() ? node.items()[1] : node);
    if (placement.lastFrame < placement.firstFrame) throw node.error("the last frame lies before the first");
}

// Scales evenly by the tighter side and brings the centre to the origin. Bounds of 200 by 100 at
// the origin, fitted into 50 by 50, get the scale min(0.25, 0.5) = 0.25 and the shift (-25,
// -12.5), so they fill 50 by 25. Empty bounds would divide by zero and get a default matrix
// instead.
Matrix fitted(const Rect& bounds, Point size) {
    if (bounds.empty()) return {};
    const float scale = std::min(size.x / bounds.width, size.y / bounds.height);
    return Matrix::placed({-bounds.centre().x * scale, -bounds.centre().y * scale}, {scale, scale});
}

bool hasAny(const Node& node, const Keys& keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return node.has(key); });
}

}  // namespace

const Keys childKeys{"show",   "area",    "fill", "colour", "text",   "box",  "size",
                     "align",  "outline", "name", "frames", "hidden", "at",   "scale",
                     "rotate", "alpha",   "fit",  "keys",   "taps",   "mask", "recolour"};

int FrameReader::frame(const Node& node) {
    if (node.isInteger()) {
        if (node.integer() < 1 || node.integer() > longestClip) throw node.error("there is no frame " + node.text());
        // Numbers raise the highest frame; a label returns its frame without doing so.
        highest = std::max(highest, node.integer());
        return node.integer();
    }
    const auto label = std::ranges::find(labels, node.text(), &FrameLabel::name);
    if (label == labels.end()) throw node.error("unknown label '" + node.text() + "'");
    return label->frame;
}

int FrameReader::endOf(const Node& node) {
    const int first = frame(node);
    if (node.isInteger()) return first;
    // Needs the labels sorted by frame. With labels at 1, 10 and 25, the second ends on 24 and the
    // last runs to the end. Labels on the same frame share one stretch, as the search goes past
    // equals.
    const auto next = std::ranges::upper_bound(labels, first, {}, &FrameLabel::frame);
    return next == labels.end() ? toTheEnd : next->frame - 1;
}

Stance Child::stanceOn(int frame) const {
    const Place place = keys.at(frame, placement.firstFrame, start, start);
    // The fit works on the content itself, before the place moves, turns or scales it. Opacity is
    // held between 0 and 1, so 1.2 becomes 1.
    return {matrixOf(place) * fit, std::clamp(place[opacity], 0.0F, 1.0F)};
}

void Child::checkStance(const Stance& stance) const {
    // Looks at the finished matrix, so a fit and a scale that are each within bounds still fail if
    // their product is too large.
    const Matrix& m = stance.matrix;
    const bool enlarges =
        std::ranges::any_of(std::array{m.a, m.b, m.c, m.d}, [](float x) { return std::abs(x) > budget::mostScale; });
    const bool moves = std::abs(m.tx) > budget::farthestMove || std::abs(m.ty) > budget::farthestMove;
    if (enlarges || moves) {
        throw written.error("its at, scale, fit or keys place it beyond the budget: enlarged at most " +
                            std::to_string(static_cast<int>(budget::mostScale)) + " times, and at most " +
                            std::to_string(static_cast<int>(budget::farthestMove)) + " view units away");
    }
}

Node asChild(const Node& node) {
    // Beside `like`, these keys are parameters.
    return hasAny(node, {"show", "area", "fill", "text"}) && !node.has("like") ? node : Node().with("show", node);
}

bool showsSomething(const Node& child) {
    return child["show"] || child["area"] || child["fill"] || child["text"];
}

Child readChild(const Node& node, FrameReader& frames, Compiler& compiler) {
    // The child's own at, scale, rotate and alpha are laid over the unmoved place; what they leave
    // out keeps its value there.
    Child child{.start = PlaceChange(node).over(unmoved), .written = node};
    Placement& placement = child.placement;
    placement.content = readShown(node, compiler);
    if (node["name"]) placement.name = node["name"].text();
    if (node["taps"]) placement.taps = readTaps(node["taps"]);
    if (node["mask"]) placement.mask = node["mask"].text();
    placement.hidden = node["hidden"].flag();
    readFrames(node["frames"], frames, placement);
    // The content has to be read by now, since its bounds give the scale.
    if (node["fit"]) child.fit = fitted(compiler.boundsOf(placement.content), node["fit"].scale());
    // A key's frame may be a number or a label, and a number here counts towards the highest frame
    // too.
    for (const auto& [frame, key] : node["keys"].entries()) {
        key.allowOnly({"at", "scale", "rotate", "alpha", "ease"});
        child.keys.add(frames.frame(frame), PlaceChange(key), readEase(key["ease"]));
    }
    return child;
}

Taps readTaps(const Node& node) {
    if (node.text() == "all") return {true, true};
    if (node.text() == "whole") return {true, false};
    if (node.text() == "children") return {false, true};
    if (node.text() == "none") return {false, false};
    throw node.error("unknown taps '" + node.text() + "'");
}

}  // namespace wumble::bake
