#include "platform/sdl/changes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <variant>

namespace wumble::sdl {
namespace {

float areaOf(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// The pixels that the pieces paint within `box`, once for each piece that lies over them.
float paintedWithin(std::span<const Piece> pieces, const Rect& box) {
    float painted = 0;
    for (const Piece& piece : pieces) {
        if (!piece.pixels.overlaps(box)) continue;
        painted += piece.inside.empty() ? areaOf(piece.pixels.intersection(box)) : paintedWithin(piece.inside, box);
    }
    return painted;
}

constexpr float eachPixelOfTheBoxes = 0.5F;
constexpr float eachBox = 64 * 1024;

/// What drawing the pieces again within `box` costs the device, in pixels painted. Measured on Mesa's software device
/// over the whole game: a frame drawn whole clears its picture for nothing, while one drawn in boxes fills each box
/// first and has the device fetch what it shows there, which costs about half a pixel painted for each pixel of the
/// boxes; and each box costs about as much as painting this many pixels more, in the device's work for each batch of
/// triangles sent to it.
float costOfBox(std::span<const Piece> pieces, const Rect& box) {
    return paintedWithin(pieces, box) + eachPixelOfTheBoxes * areaOf(box) + eachBox;
}

/// Makes two boxes one wherever that costs less than drawing them apart and the one overlaps no other, which would
/// then be drawn twice.
void joinWhereCheaper(std::span<const Piece> pieces, Region& boxes) {
    std::vector<float> costs;
    for (const Rect& box : boxes) costs.push_back(costOfBox(pieces, box));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size();) {
            const Rect both = boxes[i].united(boxes[j]);
            const float apart = costs[i] + costs[j];
            // The one box's own pixels alone rule most pairs out, without looking at what lies within.
            bool cheaper = eachPixelOfTheBoxes * areaOf(both) + eachBox < apart;
            for (std::size_t k = 0; cheaper && k < boxes.size(); ++k) {
                cheaper = k == i || k == j || !boxes[k].overlaps(both);
            }
            const float joined = cheaper ? costOfBox(pieces, both) : apart;
            if (joined < apart) {
                boxes[i] = both;
                costs[i] = joined;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(j));
                j = i + 1;  // The larger box may now be worth joining with one passed over.
            } else {
                ++j;
            }
        }
    }
}

bool opensGroup(const draw::Command& command) {
    return std::holds_alternative<draw::BeginGlow>(command) || std::holds_alternative<draw::BeginMask>(command);
}

/// The length of the group that opens at the front of `commands`, its `End` included.
std::size_t groupLength(std::span<const draw::Command> commands) {
    int depth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (opensGroup(commands[i])) ++depth;
        if (std::holds_alternative<draw::End>(commands[i]) && --depth == 0) return i + 1;
    }
    return commands.size();
}

/// Of a mask's group: the length of its shape, which follows its opening.
std::size_t shapeLength(std::span<const draw::Command> group) {
    int depth = 0;
    for (std::size_t i = 1; i < group.size(); ++i) {
        if (depth == 0 && std::holds_alternative<draw::BeginMasked>(group[i])) return i - 1;
        if (opensGroup(group[i])) ++depth;
        if (std::holds_alternative<draw::End>(group[i])) --depth;
    }
    return group.size() - 1;
}

std::span<const draw::Command> commandsOf(const DrawList& list, const Piece& piece, std::size_t length) {
    return std::span(list).subspan(piece.from, length);
}

/// Mixes what places each command and which picture it shows: pieces that differ mostly differ there, and so most
/// pairs of pieces that the search below looks at are told apart without comparing their commands.
std::size_t signatureOf(std::span<const draw::Command> commands) {
    std::size_t signature = commands.size();
    const auto mix = [&](std::size_t value) { signature = (signature ^ value) * 0x100000001B3U; };
    const auto mixNumber = [&](float number) { mix(std::hash<float>{}(number)); };
    for (const draw::Command& command : commands) {
        mix(command.index());
        std::visit(
            [&](const auto& item) {
                if constexpr (requires { item.matrix; }) {
                    for (const float number : {item.matrix.a, item.matrix.b, item.matrix.tx, item.matrix.ty}) {
                        mixNumber(number);
                    }
                }
                if constexpr (requires { item.picture; }) mix(std::hash<const void*>{}(item.picture));
                if constexpr (requires { item.box; }) {
                    for (const float number : {item.box.x, item.box.y, item.box.width, item.box.height}) {
                        mixNumber(number);
                    }
                }
            },
            command);
    }
    return signature;
}

bool same(const DrawList& before, const Piece& was, const DrawList& now, const Piece& is) {
    if (was.signature != is.signature) return false;
    const auto one = commandsOf(before, was, was.length);
    const auto two = commandsOf(now, is, is.length);
    return std::equal(one.begin(), one.end(), two.begin(), two.end());
}

void addAll(std::span<const Piece> pieces, Region& changed) {
    for (const Piece& piece : pieces) {
        if (!piece.pixels.empty()) changed.push_back(piece.pixels);
    }
}

/// A stretch that differs. One masked group in place of another with the same shape differs only within.
void addDifferent(const DrawList& before, std::span<const Piece> was, const DrawList& now, std::span<const Piece> is,
                  const DrawnWhole& drawnWhole, Region& changed) {
    if (was.size() == 1 && is.size() == 1 && was[0].header > 0 && was[0].header == is[0].header &&
        !drawnWhole(was[0])) {
        const auto one = commandsOf(before, was[0], was[0].header);
        const auto two = commandsOf(now, is[0], is[0].header);
        if (std::equal(one.begin(), one.end(), two.begin(), two.end())) {
            addChanges(before, was[0].inside, now, is[0].inside, drawnWhole, changed);
            return;
        }
    }
    addAll(was, changed);
    addAll(is, changed);
}

/// Merges boxes that overlap where their bounding box adds at most `mostAdded` of the pixels that they cover.
Region merged(Region boxes, float mostAdded) {
    // Each round looks at every pair once, so that many boxes cost their number squared, not cubed.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                const Rect both = boxes[i].united(boxes[j]);
                const float covered = areaOf(boxes[i]) + areaOf(boxes[j]) - areaOf(boxes[i].intersection(boxes[j]));
                if (boxes[i].overlaps(boxes[j]) && areaOf(both) <= covered * (1 + mostAdded)) {
                    boxes[i] = both;
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    again = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return boxes;
}

}  // namespace

std::vector<Piece> piecesOf(std::span<const draw::Command> commands, std::size_t offset, const Rect& clip,
                            const PaintedPixels& painted) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < commands.size();) {
        const auto rest = commands.subspan(i);
        Piece piece{offset + i, opensGroup(rest.front()) ? groupLength(rest) : 1};
        const auto group = rest.first(piece.length);
        piece.pixels = painted(group).intersection(clip);
        piece.signature = signatureOf(group);
        if (std::holds_alternative<draw::BeginMask>(group.front())) {
            // While the shape stays, what it lets through changes only where what lies within does.
            const std::size_t header = shapeLength(group) + 2;
            if (header < group.size()) {
                piece.header = header;
                const auto inside = group.subspan(piece.header, group.size() - piece.header - 1);
                piece.inside = piecesOf(inside, piece.from + piece.header, piece.pixels, painted);
            }
        }
        i += piece.length;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void addChanges(const DrawList& before, std::span<const Piece> was, const DrawList& now, std::span<const Piece> is,
                const DrawnWhole& drawnWhole, Region& changed) {
    // Most of a list stays: what is the same at either end needs no search.
    while (!was.empty() && !is.empty() && same(before, was.front(), now, is.front())) {
        was = was.subspan(1);
        is = is.subspan(1);
    }
    while (!was.empty() && !is.empty() && same(before, was.back(), now, is.back())) {
        was = was.first(was.size() - 1);
        is = is.first(is.size() - 1);
    }
    if (was.empty() || is.empty()) {
        addAll(was, changed);
        addAll(is, changed);
        return;
    }
    // The search below costs the product of the two lengths, in time and memory, which for a list that mostly moved
    // buys nothing: there pieces are matched in place, which finds what changed wherever nothing came or went.
    constexpr std::size_t mostSearched = std::size_t{1} << 16;
    if (was.size() * is.size() > mostSearched) {
        const std::size_t common = std::min(was.size(), is.size());
        for (std::size_t k = 0; k < common; ++k) {
            if (!same(before, was[k], now, is[k])) {
                addDifferent(before, was.subspan(k, 1), now, is.subspan(k, 1), drawnWhole, changed);
            }
        }
        addAll(was.subspan(common), changed);
        addAll(is.subspan(common), changed);
        return;
    }
    // The longest run of pieces that both hold in the same order; what lies between its pieces differs.
    const std::size_t columns = is.size() + 1;
    std::vector<std::uint32_t> longest((was.size() + 1) * columns, 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return longest[i * columns + j]; };
    for (std::size_t i = was.size(); i-- > 0;) {
        for (std::size_t j = is.size(); j-- > 0;) {
            at(i, j) = same(before, was[i], now, is[j]) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t wasFrom = 0;
    std::size_t isFrom = 0;
    while (i < was.size() && j < is.size()) {
        if (same(before, was[i], now, is[j]) && at(i, j) == at(i + 1, j + 1) + 1) {
            addDifferent(before, was.subspan(wasFrom, i - wasFrom), now, is.subspan(isFrom, j - isFrom), drawnWhole,
                         changed);
            wasFrom = ++i;
            isFrom = ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    addDifferent(before, was.subspan(wasFrom), now, is.subspan(isFrom), drawnWhole, changed);
}

Region disjoint(Region boxes, std::span<const Piece> pieces) {
    // Two boxes that overlap become one where that adds few pixels; two that overlap only at a corner or an edge would
    // become one far larger, so the later one loses what they share instead. But each box costs the drawing of all
    // that lies across it once more, so past a few boxes all that overlap become one.
    constexpr float mostAdded = 0.25F;
    constexpr std::size_t mostBoxes = 16;
    Region apart;
    for (const Rect& box : merged(boxes, mostAdded)) {
        Region rest{box};
        for (const Rect& kept : apart) subtract(rest, kept);
        apart.insert(apart.end(), rest.begin(), rest.end());
    }
    Region fewer = apart.size() <= mostBoxes ? apart : merged(std::move(boxes), std::numeric_limits<float>::infinity());
    joinWhereCheaper(pieces, fewer);
    return fewer;
}

bool changesCostLess(std::span<const Piece> pieces, const Region& changed, const Rect& view) {
    float inBoxes = 0;
    for (const Rect& box : changed) inBoxes += costOfBox(pieces, box);
    return inBoxes < paintedWithin(pieces, view);
}

}  // namespace wumble::sdl
