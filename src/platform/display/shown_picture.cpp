/*
 * Decides whether a new draw list would look different from the one on screen. Both are cut down
 * to what follows their last full opaque cover, and the rests are compared command by command.
 * `show` keeps only that rest, for the next call of `differs`.
 */
#include "platform/display/shown_picture.h"

#include <algorithm>
#include <variant>

namespace wumble {
namespace {

bool coversView(const Matrix& matrix, const Rect& box, float alpha) {
    if (alpha < 1 || !matrix.isUpright()) return false;
    const Rect covered = matrix.apply(box);
    return covered.x <= viewRect.x && covered.y <= viewRect.y && covered.right() >= viewRect.right() &&
           covered.bottom() >= viewRect.bottom();
}

/// An opaque picture or fill over the whole view, drawn outside every glow and mask.
bool coversView(const draw::Command& command) {
    if (const auto* fill = std::get_if<draw::Fill>(&command)) return coversView(fill->matrix, fill->box, fill->alpha);
    if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
        return sprite->picture && coversView(sprite->matrix, sprite->picture->opaqueBox, sprite->alpha);
    }
    return false;
}

}  // namespace

// The span points into `list`, so it holds only while the list lives unchanged.
std::span<const draw::Command> ShownPicture::seenPart(const DrawList& list) {
    std::size_t from = 0;
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const draw::Command& command = list[i];
        // For a covering fill, a mask's begin, another covering fill and an end, the depth runs 0,
        // 1, 1, 0. Only the first fill counts, so no cut falls inside a group and parts an end
        // from its begin.
        if (std::holds_alternative<draw::BeginGlow>(command) || std::holds_alternative<draw::BeginMask>(command)) {
            ++depth;
        } else if (std::holds_alternative<draw::End>(command)) {
            --depth;
        } else if (depth == 0 && coversView(command)) {
            from = i;
        }
    }
    return std::span(list).subspan(from);
}

bool ShownPicture::differs(const DrawList& list) const {
    const auto now = seenPart(list);
    return stale || !std::equal(now.begin(), now.end(), seen.begin(), seen.end());
}

void ShownPicture::show(const DrawList& list) {
    const auto now = seenPart(list);
    seen.assign(now.begin(), now.end());
    stale = false;
}

}  // namespace wumble
