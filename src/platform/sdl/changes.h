#pragma once

// Which pixels of a picture can change from one draw list to the next, so that a target that still shows the last
// one need only be drawn again there.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/sdl/mesh.h"

namespace wumble::sdl {

/// A part of a draw list that paints on its own: one command, or a group from its opening to its `End`, with the
/// whole pixels that it may paint. A masked group is split in turn, so that a change within it counts only where it
/// lies.
struct Piece {
    std::size_t from = 0;    ///< Its first command in the list.
    std::size_t length = 0;  ///< Its commands, its group's markers included.
    Rect pixels;
    std::size_t header = 0;     ///< Of a masked group: its opening, its shape and the marker after it.
    std::size_t signature = 0;  ///< The same for equal pieces, and most often different for others.
    std::vector<Piece> inside;  ///< Of such a group.
};

/// The pixels that a command, or a glow or mask with its contents, may paint.
using PaintedPixels = std::function<Rect(std::span<const draw::Command> piece)>;
/// Whether the last frame drew a masked group as a whole in a way of its own, such as from a picture of it: then any
/// change within it changes all of it.
using DrawnWhole = std::function<bool(const Piece& group)>;

/// Cuts the commands (from `offset` in their list) into pieces, each clipped to `clip`.
std::vector<Piece> piecesOf(std::span<const draw::Command> commands, std::size_t offset, const Rect& clip,
                            const PaintedPixels& painted);

/// Adds to `changed` the pixels of the pieces of `before` that `now` lacks, and of those of `now` that `before`
/// lacks. Elsewhere each pixel is painted by equal pieces in the same order, so it stays as it is.
void addChanges(const DrawList& before, std::span<const Piece> was, const DrawList& now, std::span<const Piece> is,
                const DrawnWhole& drawnWhole, Region& changed);

/// Boxes that cover `boxes` and do not overlap, so that nothing is drawn twice; two of them become one where drawing
/// the pieces within one costs less than within two.
Region disjoint(Region boxes, std::span<const Piece> pieces);

/// Whether drawing the pieces again only within the boxes `changed` costs the device less than drawing them whole
/// over `view`, reckoned in the pixels that each way paints.
bool changesCostLess(std::span<const Piece> pieces, const Region& changed, const Rect& view);

}  // namespace wumble::sdl
