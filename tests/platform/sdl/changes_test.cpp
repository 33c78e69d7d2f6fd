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

float areaOf(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// That `apart` covers every pixel of `boxes` once.
void expectEachPixelOnce(const Region& boxes, const Region& apart, const char* story) {
    for (std::size_t i = 0; i < apart.size(); ++i) {
        for (std::size_t j = i + 1; j < apart.size(); ++j) EXPECT_FALSE(apart[i].overlaps(apart[j])) << story;
    }
    for (const Rect& box : boxes) {
        float kept = 0;
        for (const Rect& each : apart) kept += areaOf(box.intersection(each));
        EXPECT_EQ(kept, areaOf(box)) << story;
    }
}

TEST(ChangedFrames, NearBoxesAreDrawnAsOneWhereThatCostsLessAndNoPixelIsDrawnTwice) {
    const Rect left{100, 100, 40, 40};
    const Rect near{160, 100, 40, 40};
    const Rect wide{400, 100, 40, 40};
    std::vector<Piece> deep = overBackground({});
    for (int layer = 0; layer < 7; ++layer) deep.push_back(pieceOver(view));
    const struct {
        const char* story;
        std::vector<Piece> pieces;
        Region boxes;
        std::size_t count;
    } cases[] = {
        {"two specks side by side", overBackground({}), {left, near}, 1},
        {"two specks across the view", overBackground({}), {{0, 0, 40, 40}, {1500, 900, 40, 40}}, 2},
        {"two specks a little apart over a shallow picture", overBackground({}), {left, wide}, 1},
        {"the same over a deep one", deep, {left, wide}, 2},
        {"two specks with a tall box across the gap",
         overBackground({}),
         {left, {300, 100, 40, 40}, {180, 0, 40, 960}},
         3},
    };
    for (const auto& [story, pieces, boxes, count] : cases) {
        const Region apart = disjoint(boxes, pieces);
        EXPECT_EQ(apart.size(), count) << story;
        expectEachPixelOnce(boxes, apart, story);
    }
}

}  // namespace
}  // namespace wumble::sdl
