// Decoding ahead: every level that is begun comes out once, whole, and nothing is kept after it.

#include "platform/sdl/picture_decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bake/bake.h"
#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble::sdl {
namespace {

std::filesystem::path builtUnits() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "units";
}

using Level = std::pair<const Picture*, const PictureLevel*>;

/// The levels of the pictures that a class and its children show.
void collect(const ClipDefinition& clip, std::vector<Level>& levels) {
    for (const Placement& placement : clip.placements) {
        if (const auto* inner = std::get_if<const ClipDefinition*>(&placement.content)) collect(**inner, levels);
        const auto* picture = std::get_if<const Picture*>(&placement.content);
        if (!picture) continue;
        for (const PictureLevel& level : (*picture)->levels) {
            if (std::ranges::find(levels, &level, &Level::second) == levels.end())
                levels.emplace_back(*picture, &level);
        }
    }
}

class DecodingAhead : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.load("shell"));
        collect(*content.find("PVR_Panvora_preloader_animationpre_74"), levels);
        ASSERT_GE(levels.size(), 10U);
        ASSERT_TRUE(std::ranges::any_of(levels, [](const Level& level) { return level.second->bands.size() > 1; }));
    }

    /// Waits for the bands and checks that they make up the whole texture.
    static void expectWhole(const PictureLevel& level, PictureDecoder::Bands bands) {
        ASSERT_EQ(bands.size(), level.bands.size());
        int height = 0;
        for (std::future<PictureDecoder::Band>& band : bands) {
            const PictureDecoder::Band decoded = band.get();
            EXPECT_TRUE(decoded.pixels);
            height += decoded.height;
        }
        EXPECT_EQ(height, level.textureHeight);
    }

    Content content{builtUnits()};
    std::vector<Level> levels;
};

TEST_F(DecodingAhead, EachLevelComesOutOnceWhetherDrawnOrNot) {
    PictureDecoder decoder(content, 3, std::size_t{64} << 20);
    for (const auto& [picture, level] : levels) EXPECT_TRUE(decoder.announce(*picture, *level));
    EXPECT_FALSE(decoder.announce(*levels[0].first, *levels[0].second)) << "announced twice in a frame";
    decoder.decodeAhead();
    EXPECT_FALSE(decoder.announce(*levels[0].first, *levels[0].second)) << "announced again while it is decoded";

    // Drawing takes every other level, and the rest are picked up as they finish.
    std::set<const PictureLevel*> out;
    for (std::size_t i = 0; i < levels.size(); i += 2) {
        expectWhole(*levels[i].second, decoder.take(*levels[i].first, *levels[i].second));
        out.insert(levels[i].second);
    }
    while (out.size() < levels.size()) {
        for (PictureDecoder::Decoded& decoded : decoder.takeFinished()) {
            EXPECT_TRUE(out.insert(decoded.level).second) << decoded.picture->name << " came out twice";
            expectWhole(*decoded.level, std::move(decoded.bands));
        }
    }
    EXPECT_EQ(decoder.waitingBytes(), 0U);
    EXPECT_TRUE(decoder.takeFinished().empty());
}

TEST_F(DecodingAhead, KeepsLittleWaitingAndForgetsWhatItDidNotBegin) {
    // With no room ahead, one level at a time is begun.
    PictureDecoder decoder(content, 2, 1);
    for (const auto& [picture, level] : levels) decoder.announce(*picture, *level);
    decoder.decodeAhead();
    const Level& first = levels.front();
    EXPECT_EQ(decoder.waitingBytes(), std::size_t{4} * first.second->textureWidth * first.second->textureHeight);

    // A level that drawing needs first, announced or not, comes before the others.
    const Level& last = levels.back();
    expectWhole(*last.second, decoder.take(*last.first, *last.second));
    decoder.forgetAnnounced();
    std::vector<PictureDecoder::Decoded> finished;
    while (decoder.waitingBytes() > 0) std::ranges::move(decoder.takeFinished(), std::back_inserter(finished));
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].level, first.second);
    expectWhole(*first.second, std::move(finished[0].bands));

    const Level& unannounced = levels[1];
    expectWhole(*unannounced.second, decoder.take(*unannounced.first, *unannounced.second));
    EXPECT_EQ(decoder.waitingBytes(), 0U);
}

/// A picture's bands that do not make up its level's texture exactly, by their headers, make its unit a failed load. A
/// unit read before the shell, which holds the bands that several units show, cannot check those: they are not
/// decoded, and come out without pixels, so that the picture is not shown.
TEST(LyingBands, AreAFailedLoadOrComeOutWithoutPixels) {
    const TemporaryFolder folder;
    folder.write("content/shell/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <g id="disc"><circle r="20" fill="#ffffff"/></g></svg>)");
    folder.write("content/shell/shapes.yaml", "Disc: {children: [shapes.disc]}");
    ASSERT_EQ(bake::bakeUnits({folder.path / "content", folder.path}), std::vector<std::string>{});
    const auto baked = filesOf(folder.read("shell.unit"));
    const auto isPicture = [](const auto& file) { return file.first.starts_with("pictures/"); };
    const auto pictureFile = std::ranges::find_if(baked, isPicture);
    ASSERT_NE(pictureFile, baked.end());
    const auto record = nlohmann::json::from_cbor(pictureFile->second);
    const auto& bytes = pictureFile->second;
    const Picture picture =
        unit::decodePicture(unit::parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    ASSERT_GE(picture.levels.size(), 2U);
    const std::string& large = picture.levels[0].bands.at(0);
    const std::string& small = picture.levels[1].bands.at(0);

    using Files = std::map<std::string, std::string>;
    struct Lie {
        std::string what;
        std::size_t level;  ///< That lies; the others are left whole.
        std::function<void(Files&, nlohmann::json&)> change;
    };
    const std::vector<Lie> lies = {
        {"narrower than its level's texture", 0, [&](Files& files, auto&) { files[large] = baked.at(small); }},
        {"wider than its level's texture", 1, [&](Files& files, auto&) { files[small] = baked.at(large); }},
        {"one band too many", 1, [&](Files&, nlohmann::json& changed) { changed["levels"][1][5].push_back(small); }},
    };
    const Files noClasses{{unit::indexFile, unit::pack({{"frameRate", 30},
                                                        {"classes", nlohmann::json::object()},
                                                        {"templates", nlohmann::json::object()},
                                                        {"sounds", nlohmann::json::object()}})}};
    for (const Lie& lie : lies) {
        Files files = baked;
        nlohmann::json changed = record;
        lie.change(files, changed);
        files[pictureFile->first] = unit::pack(changed);
        folder.write("lies/game.unit", unitFile(files));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Content(folder.path / "lies").load("game")) << lie.what;

        Files shell = noClasses;
        for (const nlohmann::json& band : changed["levels"][lie.level][5]) {
            if (auto moved = files.extract(band.get<std::string>())) shell.insert(std::move(moved));
        }
        folder.write("lies/game.unit", unitFile(files));
        folder.write("lies/shell.unit", unitFile(shell));
        Content afterShell(folder.path / "lies");
        ASSERT_TRUE(afterShell.load("shell"));
        EXPECT_FALSE(afterShell.load("game")) << lie.what << ", its bands in the shell";
        testing::internal::GetCapturedStderr();

        Content content(folder.path / "lies");
        ASSERT_TRUE(content.load("game"));
        ASSERT_TRUE(content.load("shell"));
        const ClipDefinition* clip = content.find("Disc");
        ASSERT_NE(clip, nullptr);
        const auto& shown = *std::get<const Picture*>(clip->placements.at(0).content);
        PictureDecoder decoder(content, 2, 0);
        for (std::size_t level = 0; level < shown.levels.size(); ++level) {
            for (std::future<PictureDecoder::Band>& band : decoder.take(shown, shown.levels[level])) {
                EXPECT_EQ(band.get().pixels == nullptr, level == lie.level) << lie.what << ", level " << level;
            }
        }
    }
}

}  // namespace
}  // namespace wumble::sdl
