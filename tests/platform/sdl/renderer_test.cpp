// The renderer's pixels, on a canvas of one pixel a unit.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <limits>

#include "bake/bake.h"
#include "platform/content/budget.h"
#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/typesetter.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

using namespace draw;

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};
constexpr int side = 100;
constexpr Rect whole{0, 0, side, side};

class Rendering : public testing::Test {
protected:
    void SetUp() override {
        folder.write("content/shell/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
            <g id="disc"><circle r="20" fill="#ffffff"/></g>
            <g id="card"><rect x="-120" y="-120" width="240" height="240" rx="40" fill="#ff0000"/>
                <circle cx="-50" cy="-50" r="30" fill="#0000ff"/></g></svg>)");
        folder.write("content/shell/shapes.yaml", "Disc: {children: [shapes.disc, shapes.card]}");
        ASSERT_EQ(bake::bakeUnits({folder.path / "content", folder.path}), std::vector<std::string>{});
        ASSERT_TRUE(content.load("shell"));
        picture = std::get<const Picture*>(content.find("Disc")->placements.at(0).content);
        largePicture = std::get<const Picture*>(content.find("Disc")->placements.at(1).content);
    }

    /// White, in the middle, of radius 20 times `scale`.
    Sprite disc(float scale = 1, float alpha = 1) const {
        return {picture, Matrix::placed(whole.centre(), {scale, scale}, 30), alpha};
    }

    /// Red with round corners, 240 times `scale` wide, with a blue spot towards its top left.
    Sprite card(Point at, Point scale, float degrees = 0, float alpha = 1) const {
        return {largePicture, Matrix::placed(at, scale, degrees), alpha};
    }

    void show(Colour background, const DrawList& list) {
        canvas.clear(background);
        canvas.draw(list, whole);
    }

    /// The box around all pixels that are not `background`.
    Rect inked(Colour background) const {
        Rect box;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (canvas.pixel(x, y) != background) box = box.united({1.0F * x, 1.0F * y, 1, 1});
            }
        }
        return box;
    }

    TemporaryFolder folder;
    Content content{folder.path};
    Canvas canvas{content, side, side};
    const Picture* picture = nullptr;
    const Picture* largePicture = nullptr;
};

TEST_F(Rendering, WhiteOnWhiteHasNoFringeAtAnyScaleAndFadesEvenly) {
    for (const float scale : {0.2F, 0.77F, 2.3F}) {
        show(white, {disc(scale, 0.6F)});
        for (int x = 0; x < side; ++x) EXPECT_GE(canvas.pixel(x, 50).green, 253) << scale << " at " << x;
    }
    show(black, {disc(1, 0.5F)});
    EXPECT_NEAR(canvas.pixel(50, 50).green, 128, 2);
}

TEST_F(Rendering, ALargePictureKeepsFewPixelsAndShowsNoSeams) {
    const PictureLevel& level = largePicture->levels.at(0);
    EXPECT_LT(level.textureWidth * level.textureHeight, level.width * level.height / 2);

    // The view lies across the spot's edge, where patches with and without pixels meet. A gap or an overlap would
    // show in the sum of the two colours.
    for (const auto& [scale, degrees] : {std::pair{Point{2.13F, 2.13F}, 0.F}, {{-1.7F, 1.9F}, 0.F}, {{2, 2}, 17.F}}) {
        const Point edge = Matrix::placed({}, scale, degrees).apply(Point{-20, -50});
        show(black, {card({50.3F - edge.x, 50.5F - edge.y}, scale, degrees, 0.5F)});
        EXPECT_NEAR(canvas.pixel(scale.x > 0 ? 40 : 60, 50).blue, 128, 2);
        EXPECT_NEAR(canvas.pixel(scale.x > 0 ? 60 : 40, 50).red, 128, 2);
        for (int i = 0; i < side * side; ++i) {
            const Colour pixel = canvas.pixel(i % side, i / side);
            ASSERT_NEAR(pixel.red + pixel.blue, 128, 3) << degrees << " degrees, at " << i % side << ", " << i / side;
        }
    }
}

TEST_F(Rendering, WhatLiesBeneathIsLeftOutOnlyWhereItCannotBeSeen) {
    // A whole view, squeezed: only what is large in it counts as a cover.
    const auto over = [&](DrawList list) {
        list.insert(list.begin(), Fill{viewRect, blue});
        canvas.clear(black);
        canvas.draw(list, {0, 0, 400, 400});
    };
    const Sprite cover = card({200, 200}, {1, 1});
    over({cover});
    EXPECT_EQ(canvas.pixel(60, 60), red);
    EXPECT_EQ(canvas.pixel(21, 21), blue) << "a round corner";
    for (int x = 0; x < side; ++x) EXPECT_GT(canvas.pixel(x, 60).red + canvas.pixel(x, 60).blue, 250) << x;

    over({card({200, 200}, {1, 1}, 0, 0.5F)});
    EXPECT_NEAR(canvas.pixel(60, 60).blue, 128, 2) << "faded";
    over({card({200, 200}, {1, 1}, 45)});
    EXPECT_EQ(canvas.pixel(25, 75), blue) << "turned";
    // A little turned, it still covers an upright box within it; so does what a turned box masks.
    const auto holes = [&] {
        int count = 0;
        for (int i = 0; i < side * side; ++i)
            count += canvas.pixel(i % side, i / side).red + canvas.pixel(i % side, i / side).blue < 250;
        return count;
    };
    over({card({200, 200}, {1, 1}, 10)});
    EXPECT_EQ(canvas.pixel(50, 50), red);
    EXPECT_EQ(holes(), 0) << "a little turned";
    const Fill turned{{-100, -100, 200, 200}, white, Matrix::placed({200, 200}, {1, 1}, -12)};
    over({BeginMask{turned.matrix.apply(turned.box)}, turned, BeginMasked{}, cover, End{}});
    EXPECT_EQ(canvas.pixel(50, 50), red);
    EXPECT_EQ(canvas.pixel(27, 74), blue) << "outside the turned box";
    EXPECT_EQ(holes(), 0) << "within a turned box";
    const Rect leftHalf{0, 0, 200, 400};
    over({BeginMask{leftHalf}, Fill{leftHalf}, BeginMasked{}, cover, End{}});
    EXPECT_EQ(canvas.pixel(60, 60), blue) << "clipped";
    over({BeginMask{viewRect}, disc(), BeginMasked{}, cover, End{}});
    EXPECT_EQ(canvas.pixel(60, 60), blue) << "masked";
    over({cover, Fill{{220, 220, 40, 40}, white}});
    EXPECT_EQ(canvas.pixel(60, 60), white) << "above it";
}

TEST_F(Rendering, AGlowFollowsTheShapeBehindItAndFadesOut) {
    const Rect box{30, 30, 40, 40};
    show(black, {BeginGlow{{red, 1, 8, 2}, box}, disc(), End{}});
    EXPECT_EQ(canvas.pixel(50, 50), white);
    for (const Colour near : {canvas.pixel(71, 50), canvas.pixel(50, 28)}) {
        EXPECT_GT(near.red, 120);
        EXPECT_EQ(near.green, 0);
    }
    EXPECT_LT(canvas.pixel(76, 50).red, canvas.pixel(71, 50).red / 2);
    EXPECT_LT(canvas.pixel(72, 72).red, 20);

    // The layers are used again, and must not remember.
    show(black, {BeginGlow{{red, 1, 8, 2}, box}, Fill{{30, 30, 4, 4}, white}, End{}});
    EXPECT_EQ(canvas.pixel(65, 65), black);
}

TEST_F(Rendering, MasksNestAndEndWithTheirGroup) {
    const Rect leftHalf{0, 0, 50, side};
    show(black, {BeginMask{leftHalf}, Fill{leftHalf}, BeginMasked{},                           //
                 BeginMask{{30, 30, 40, 40}}, disc(), BeginMasked{}, Fill{whole, red}, End{},  //
                 Fill{{0, 0, side, 10}, blue}, End{},                                          //
                 Fill{{0, 90, side, 10}, blue}});
    EXPECT_EQ(canvas.pixel(45, 50), red);
    EXPECT_EQ(canvas.pixel(55, 50), black);
    EXPECT_EQ(canvas.pixel(32, 32), black);
    EXPECT_EQ(canvas.pixel(45, 5), blue);
    EXPECT_EQ(canvas.pixel(55, 5), black);
    EXPECT_EQ(canvas.pixel(55, 95), blue);
}

TEST_F(Rendering, ATurnedBoxMasksItsCornersAwayAlsoAsAShapeInALayerThatHadToGrow) {
    const Fill diamond{{-20, -20, 40, 40}, white, Matrix::placed(whole.centre(), {1, 1}, 45)};
    const DrawList box{BeginMask{diamond.matrix.apply(diamond.box)}, diamond, BeginMasked{}, Fill{whole, red}, End{}};
    DrawList shape = box;
    shape.insert(shape.begin() + 1, diamond);
    for (const DrawList& list : {box, shape}) {
        show(black, list);
        EXPECT_EQ(canvas.pixel(50, 25), red);
        for (const int x : {27, 73}) {
            for (const int y : {27, 73}) EXPECT_EQ(canvas.pixel(x, y), black) << x << ", " << y;
        }
        Canvas large(content, 4 * side, 4 * side);
        large.draw(list, whole, whole);
        large.clear(blue);
        large.draw(list, whole);
        EXPECT_EQ(large.pixel(200, 300), red);
        EXPECT_EQ(large.pixel(290, 290), blue);
    }
}

TEST_F(Rendering, ATurnedBoxCutsPicturesFillsGlowsAndMasksWithinItAsAShapeWould) {
    // A box given twice is a shape, which is drawn through layers: the picture to match.
    const auto masked = [](const Fill& box, bool asShape, const DrawList& inside) {
        DrawList list{BeginMask{box.matrix.apply(box.box)}, box};
        if (asShape) list.push_back(box);
        list.push_back(BeginMasked{});
        list.insert(list.end(), inside.begin(), inside.end());
        list.push_back(End{});
        return list;
    };
    const Fill outer{{-40, -30, 80, 60}, white, Matrix::placed({52, 47}, {1, 1}, 20)};
    const Fill inner{{-20, -20, 40, 40}, white, Matrix::placed({35, 45}, {1, 1}, -35)};
    const Rect upright{55, 20, 30, 50};
    std::vector<Colour> pictures[2];
    for (const bool asShape : {false, true}) {
        DrawList inside{card({45, 50}, {0.45F, 0.45F}, 10, 0.8F), BeginGlow{{green, 1, 8, 2}, {30, 30, 40, 40}}, disc(),
                        End{}};
        for (const DrawList& nested :
             {masked(inner, asShape, {Fill{whole, blue, {}, 0.7F}}),
              DrawList{BeginMask{upright}, Fill{upright}, BeginMasked{}, card({70, 40}, {0.3F, 0.3F}, -25), End{}}}) {
            inside.insert(inside.end(), nested.begin(), nested.end());
        }
        show(black, masked(outer, asShape, inside));
        for (int i = 0; i < side * side; ++i) pictures[asShape].push_back(canvas.pixel(i % side, i / side));
    }
    for (int i = 0; i < side * side; ++i) {
        const Colour cut = pictures[0][i];
        const Colour shaped = pictures[1][i];
        const int difference = std::max(
            {std::abs(cut.red - shaped.red), std::abs(cut.green - shaped.green), std::abs(cut.blue - shaped.blue)});
        ASSERT_LE(difference, 2) << "at " << i % side << ", " << i / side;
    }
}

TEST_F(Rendering, ALargeBoxedGroupThatStandsStillIsDrawnFromAPictureThatFollowsItsBox) {
    // A photo of a scene, in the size of the game's view.
    const auto photo = [&](Point at, float degrees, float scale, float spotAlpha, float drift = 0) {
        const Matrix place = Matrix::placed(at, {scale, scale}, degrees);
        const Fill frame{{-200, -150, 400, 300}, white, place};
        const auto inFrame = [&](Point to, Point size, float turn) { return place * Matrix::placed(to, size, turn); };
        return DrawList{BeginMask{place.apply(frame.box)},
                        frame,
                        BeginMasked{},
                        Fill{frame.box, blue, place},
                        Sprite{largePicture, inFrame({-60 + drift, 0}, {0.8F, 0.8F}, 15)},
                        Sprite{picture, inFrame({120, 60}, {2, 2}, 0), spotAlpha},
                        End{}};
    };
    std::vector<Colour> shown;
    const auto look = [&](Canvas& canvas, const DrawList& list) {
        canvas.clear(black);
        canvas.draw(list);
        shown.clear();
        for (int y = 0; y < viewHeight; y += 2) {
            for (int x = 0; x < viewWidth; x += 2) shown.push_back(canvas.pixel(x, y));
        }
        return shown;
    };
    // Pixels that differ clearly, from a canvas that has never seen the list.
    const auto misdrawn = [&](Canvas& canvas, const DrawList& list) {
        const std::vector<Colour> kept = look(canvas, list);
        Canvas fresh(content, viewWidth, viewHeight);
        const std::vector<Colour> drawn = look(fresh, list);
        int wrong = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const int difference =
                std::max({std::abs(kept[i].red - drawn[i].red), std::abs(kept[i].green - drawn[i].green),
                          std::abs(kept[i].blue - drawn[i].blue)});
            wrong += difference > 48 ? 1 : 0;
        }
        return wrong;
    };

    Canvas game(content, viewWidth, viewHeight);
    // Alike in three frames in a row, and a list drawn again is not one of them, it keeps a picture.
    for (const float x : {398, 399, 399, 400}) look(game, photo({x, 240}, -3, 1, 1));
    // The picture's edge is smoother than a cut: some of the 700 pixels along it differ.
    constexpr int fewEdgePixels = 250;
    EXPECT_LE(misdrawn(game, photo({400, 240}, -3, 1, 1)), fewEdgePixels);
    EXPECT_LE(misdrawn(game, photo({420, 250}, 4, 1.04F, 1)), fewEdgePixels) << "moved, turned and grown";
    EXPECT_LE(misdrawn(game, photo({420, 250}, 4, 1.3F, 1)), fewEdgePixels) << "grown beyond the picture";
    EXPECT_LE(misdrawn(game, photo({420, 250}, 4, 1.3F, 0.3F)), fewEdgePixels) << "changed within";
    for (float drift = 0; drift < 4; drift += 0.005F) game.draw(photo({420, 250}, 4, 1.3F, 0.3F, drift));
    EXPECT_LE(misdrawn(game, photo({420, 250}, 4, 1.3F, 0.3F, 4)), fewEdgePixels) << "drifted slowly";
}

TEST_F(Rendering, ACanvasDrawnAgainOnlyWhereTheListChangedLooksAsIfDrawnWhole) {
    // In the game's view, over a canvas of a pixel a unit, large enough that drawing in boxes can cost less.
    const auto spot = [&](Point at, float scale = 3) {
        return Sprite{picture, Matrix::placed(at, {scale, scale}, 30)};
    };
    const auto clipped = [&](const Rect& box, DrawList inside) {
        DrawList group{BeginMask{box}, Fill{box}, BeginMasked{}};
        group.insert(group.end(), inside.begin(), inside.end());
        group.push_back(End{});
        return group;
    };
    const Rect leftHalf{0, 0, 400, 480};
    const Sprite bigCard = card({300, 240}, {1, 1});
    // Drawn from its picture, a turned photo's edges come out a little smoother.
    const auto photo = [&](Point spotAt) {
        const Fill frame{{-200, -150, 400, 300}, white, Matrix::placed({240, 240}, {1, 1}, -3)};
        return DrawList{
            BeginMask{frame.matrix.apply(frame.box)}, frame, BeginMasked{}, Fill{frame.box, blue, frame.matrix},
            card({200, 240}, {0.8F, 0.8F}, 15),       End{}, spot(spotAt)};
    };
    const auto glow = [&](Colour colour) {
        return DrawList{BeginGlow{{colour, 1, 40, 2}, {280, 180, 120, 120}}, spot({340, 240}), End{},
                        Fill{{330, 230, 20, 20}, green}};
    };
    // Seen through a shape: the group is drawn in a layer of its own.
    const auto porthole = [&](const Rect& box, DrawList inside) {
        DrawList group{BeginMask{box}, spot({box.x + box.width / 2, box.y + box.height / 2}, 6), BeginMasked{}};
        group.insert(group.end(), inside.begin(), inside.end());
        group.push_back(End{});
        return group;
    };
    const auto portholes = [&](Point spotAt) {
        return porthole({80, 40, 560, 400}, porthole({300, 160, 300, 260}, {bigCard, spot(spotAt)}));
    };
    // Long enough for the list to be matched in place.
    const auto crowd = [&](std::pair<int, int> moved, int from) {
        DrawList list;
        for (int i = from; i < 300; ++i) {
            const bool moves = i == moved.first || i == moved.second;
            list.emplace_back(spot(
                {40.0F + static_cast<float>(i % 30 * 24 + (moves ? 9 : 0)), 40.0F + static_cast<float>(i / 30 * 40)},
                1));
        }
        return list;
    };
    const std::vector<std::pair<const char*, std::vector<DrawList>>> stories{
        {"two pictures change places", {{bigCard, spot({340, 240})}, {spot({340, 240}), bigCard}}},
        {"what lay beneath goes", {{Fill{{100, 100, 300, 200}, blue}, bigCard}, {bigCard}}},
        {"a picture moves within a box that stays",
         {clipped(leftHalf, {bigCard, spot({300, 200})}), clipped(leftHalf, {bigCard, spot({330, 220})})}},
        {"the box moves", {clipped(leftHalf, {bigCard}), clipped({40, 0, 400, 480}, {bigCard})}},
        {"a glow changes colour beneath what stays", {glow(red), glow(blue)}},
        {"a thing moves in a corner of a porthole within a porthole",
         {portholes({320, 180}), portholes({330, 190}), portholes({560, 380})}},
        {"two of many things move, then the first goes",
         {crowd({-1, -1}, 0), crowd({5, 295}, 0), crowd({5, 290}, 0), crowd({5, 295}, 1)}},
        {"a group that stands still is drawn from its picture",
         {photo({700, 100}), photo({700, 200}), photo({700, 300}), photo({700, 380})}},
    };
    for (const auto& [story, frames] : stories) {
        Canvas kept(content, viewWidth, viewHeight);
        Canvas drawnWhole(content, viewWidth, viewHeight);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            kept.drawChanges(frames[frame], white);
            drawnWhole.clear(white);
            drawnWhole.draw(frames[frame]);
            EXPECT_EQ(kept.pixels(), drawnWhole.pixels()) << story << ", frame " << frame;
        }
    }
}

TEST_F(Rendering, AChangedBoxGetsNoBackgroundWhereAnOpaquePictureWillPaintOverIt) {
    // A card that claims to be opaque to its round corners, over a haze that makes a whole frame cost more than a
    // box: where the box is not filled first, a corner keeps what the canvas showed there before.
    Picture claims = *largePicture;
    claims.opaqueBox = claims.box;
    const Fill haze{viewRect, green, {}, 0.2F};
    const Rect corner{340, 180, 12, 12};
    const std::vector<DrawList> frames{{haze, haze, haze, Fill{corner, blue}},
                                       {haze, haze, haze, Sprite{&claims, Matrix::placed({400, 240}, {0.5F, 0.5F})}}};
    Canvas kept(content, viewWidth, viewHeight);
    for (const DrawList& frame : frames) kept.drawChanges(frame, white);
    EXPECT_EQ(kept.pixel(342, 182), blue) << "beneath the claimed cover";
    EXPECT_EQ(kept.pixel(400, 240), red);
}

TEST_F(Rendering, TextThatIsTooLongWrapsAndShrinksIntoItsBox) {
    const TextField field{.box = {20, 30, 60, 40}, .size = 40};
    show(white, {Text{&field, "Wumble has hurt her little foot"}});
    const Rect ink = inked(white);
    EXPECT_EQ(ink.intersection({19, 29, 62, 42}), ink);
    EXPECT_GT(ink.width, 40);
    EXPECT_GT(ink.height, 25);

    show(white, {Text{&field, ""}});
    EXPECT_TRUE(inked(white).empty());
}

TEST_F(Rendering, LetteringBeyondTheBudgetIsSetCoarserOverItsWholeBox) {
    sdl::Typesetter typesetter(content.readFont());
    const TextField field{.box = {0, 0, 8'000, 400}, .size = 200};
    const auto lettering = typesetter.set(field, "Wumble", 8);
    ASSERT_TRUE(lettering.pixels);
    EXPECT_LE(std::size_t(lettering.pixels->w) * lettering.pixels->h, budget::letteringPixels);
    EXPECT_GT(lettering.box.width, 8'000);
}

/// Each of the pictures is a texture as large as a device takes, and all are drawn in one frame.
TEST(TextureMemory, AFrameDrawsFromNoMoreThanTheBudgetAndLeavesTheRestOut) {
    constexpr int side = 2048;
    constexpr int count = 12;
    static_assert(count * std::size_t{4} * side * side > budget::frameTextureBytes);
    std::vector<std::uint8_t> black(std::size_t{4} * side * side, 0);
    for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
    std::uint8_t* band = nullptr;
    const std::size_t bandBytes = WebPEncodeLosslessBGRA(black.data(), side, side, 4 * side, &band);
    std::map<std::string, std::string> files{
        {"levels/black", std::string(reinterpret_cast<const char*>(band), bandBytes)},
        {unit::indexFile, unit::pack({{"frameRate", 30},
                                      {"classes", nlohmann::json::object()},
                                      {"templates", nlohmann::json::object()},
                                      {"sounds", nlohmann::json::object()}})}};
    WebPFree(band);
    const TemporaryFolder folder;
    folder.write("shell.unit", unitFile(files));
    Content content(folder.path);
    ASSERT_TRUE(content.load("shell"));

    // Side by side, each in a column of its own.
    std::vector<Picture> pictures(count);
    DrawList frame;
    for (int column = 0; column < count; ++column) {
        pictures[column] = {.name = "black" + std::to_string(column),
                            .box = {10.0F * column, 0, 10, 10},
                            .levels = {{side, side, {}, side, side, {"levels/black"}}}};
        frame.push_back(Sprite{&pictures[column]});
    }
    Canvas canvas(content, 10 * count, 10);
    testing::internal::CaptureStderr();
    canvas.draw(frame, {0, 0, 10.0F * count, 10});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("some pictures are left out"));
    int drawn = 0;
    for (int column = 0; column < count; ++column) drawn += canvas.pixel(10 * column + 5, 5) != white ? 1 : 0;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, count);
}

TEST_F(Rendering, ASeeThroughCanvasSavesStraightAlphaAndAnOpaqueOneNoAlphaAtAll) {
    const auto saved = [&](const char* name) {
        canvas.savePng(folder.path / name);
        return sdl::Surface(IMG_Load((folder.path / name).c_str()));
    };
    canvas.clearToTransparent();
    canvas.draw({Fill{{0, 0, 50, 100}, red, {}, 0.5F}}, whole);
    const sdl::Surface halfRed = saved("clear.png");
    ASSERT_TRUE(halfRed);
    ASSERT_EQ(halfRed->format->format, SDL_PIXELFORMAT_RGBA32);
    const auto* pixels = static_cast<const SDL_Color*>(halfRed->pixels);
    const SDL_Color left = pixels[(side / 2) * side + 10];
    EXPECT_EQ(left.r, 255) << "not darkened by its own alpha";
    EXPECT_NEAR(left.a, 128, 1);
    EXPECT_EQ(pixels[(side / 2) * side + 90].a, SDL_ALPHA_TRANSPARENT);

    show(white, {Fill{{0, 0, 50, 100}, red, {}, 0.5F}});
    EXPECT_EQ(saved("opaque.png")->format->BytesPerPixel, 3);
}

/// Stances that each lie in range can multiply beyond all numbers, in a unit file that lies. What they place may come
/// out anywhere, or nowhere, but drawing it is safe (the sanitizers watch the conversions) and spoils nothing after.
TEST_F(Rendering, WhatHasGrownBeyondAllNumbersIsDrawnSafely) {
    show(black, {disc()});
    const Rect disc = inked(black);
    const float huge = std::numeric_limits<float>::max();
    const TextField field{.box = {20, 30, 60, 40}};
    for (const Matrix& matrix : {Matrix::placed({50, 50}, {huge, huge}) * Matrix::placed({0, 0}, {huge, huge}),
                                 Matrix::placed({50, 50}, {huge, huge}, 30) * Matrix::placed({0, 0}, {huge, 0})}) {
        const Rect box{0, 0, 10, 10};
        show(black, {Sprite{picture, matrix}, Sprite{largePicture, matrix}, Fill{box, white, matrix},
                     Text{&field, "Wumble", matrix}, BeginGlow{{red}, matrix.apply(box)}, Fill{box, white, matrix},
                     End{}, BeginMask{matrix.apply(box)}, Fill{box, white, matrix}, BeginMasked{}, Fill{whole}, End{}});
        show(black, {this->disc()});
        EXPECT_EQ(inked(black), disc);
    }
}

}  // namespace
}  // namespace wumble
