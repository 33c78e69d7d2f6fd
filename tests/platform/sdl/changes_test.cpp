// The choice between drawing a frame whole and drawing again only the boxes where it changed.

#include <gtest/gtest.h>

#include "platform/sdl/changes.h"

namespace wumble::sdl {
namespace {

constexpr Rect view{0, 0, 1600, 960};

Piece pieceOver(const Rect& pixels) {
    return {.pixels = pixels};
}

/// A background over the whole view, with `more` pieces above it.
std::vector<Piece> overBackground(std::vector<Piece> more) {
    more.insert(more.begin(), pieceOver(view));
    return more;
}

TEST(ChangedFrames, AreDrawnInBoxesOnlyWhereThatCostsLessThanTheWholeFrame) {
    const Rect moved{100, 100, 220, 220};
    Region specks;
    std::vector<Piece> specksAbove;
    for (int i = 0; i < 40; ++i) {
        const Rect speck{40.0F * static_cast<float>(i), 500, 30, 30};
        specks.push_back(speck);
        specksAbove.push_back(pieceOver(speck));
    }
    // A group paints only what lies within it, however large its box.
    Piece window = pieceOver(view);
    window.header = 3;
    window.inside = {pieceOver(moved)};

    const struct {
        const char* story;
        std::vector<Piece> pieces;
        Region changed;
        bool inBoxes;
    } cases[] = {
        {"a thing moves over the background", overBackground({pieceOver(moved)}), {moved}, true},
        {"nothing changes in sight", overBackground({}), {}, true},
        {"most of the view changes", overBackground({pieceOver({0, 0, 1500, 960})}), {{0, 0, 1500, 960}}, false},
        {"many specks change, each a box of its own", overBackground(specksAbove), specks, false},
        {"most of the view changes beneath a group that holds little",
         overBackground({window}),
         {{0, 0, 1200, 960}},
         false},
    };
    for (const auto& [story, pieces, changed, inBoxes] : cases) {
        EXPECT_EQ(changesCostLess(pieces, changed, view), inBoxes) << story;
    }
}

}  // namespace
}  // namespace wumble::sdl
