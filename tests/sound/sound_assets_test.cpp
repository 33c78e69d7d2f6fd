// Checks the files in content/sounds/ against the sound tables. It holds for a recording that replaces a file too.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sound/game_sounds.h"
#include "sound/selection_sounds.h"
#include "sound/shell_sounds.h"

namespace wumble {
namespace {

// A relative path, so the tests must run from the directory that holds content/.
const std::filesystem::path folder = "content/sounds";
const std::map<std::string, const SoundTable*> tables = {
    {"shell", &shellSoundTable}, {"selection", &selectionSoundTable}, {"game", &gameSoundTable}};

// Gives a set, since two ids may name one asset, which then counts once.
std::set<std::string> assetsOf(const SoundTable& table) {
    std::set<std::string> assets;
    for (const SoundEntry& entry : table.musics) assets.emplace(entry.asset);
    for (const SoundEntry& entry : table.effects) assets.emplace(entry.asset);
    return assets;
}

struct Recording {
    long rate = 0;
    std::vector<std::vector<float>> channels;  ///< none when the file is missing or damaged
};

// Decodes the whole file into one row of samples per channel. A read gives a positive count while
// there is sound, 0 at the end and a negative number on damage. In the last case what was read so
// far is dropped, so a damaged file looks like a missing one.
Recording decode(std::string_view asset) {
    OggVorbis_File file;
    if (ov_fopen((folder / asset).concat(".ogg").c_str(), &file) != 0) return {};
    Recording recording{ov_info(&file, -1)->rate, {}};
    recording.channels.resize(static_cast<std::size_t>(ov_info(&file, -1)->channels));
    float** block = nullptr;
    long count = 0;
    while ((count = ov_read_float(&file, &block, 4096, nullptr)) > 0) {
        for (auto& channel : recording.channels) {
            channel.insert(channel.end(), *block, *block + count);
            // Moves on to the next channel's samples; the next read sets the pointer anew.
            ++block;
        }
    }
    ov_clear(&file);
    return count == 0 ? recording : Recording{};
}

/// Whether the step from the last sample back to the first stands out from the steps on either side.
bool clicksAtTheSeam(const std::vector<float>& samples) {
    // The floor keeps tiny steps in near silence from making a click of the seam. 440 steps at
    // either end are compared, about 10 ms at 44100 samples a second, so there must be at least
    // 441 samples, or samples[j - 1] would lie before the start. With a largest step of 0.01 the
    // seam may jump by 0.02.
    float largest = 0.001f;
    for (std::size_t i = 1; i < 441; ++i) {
        const std::size_t j = samples.size() - i;
        largest = std::max({largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[j] - samples[j - 1])});
    }
    return std::abs(samples.front() - samples.back()) > 2 * largest;
}

void expectPlayable(const SoundEntry& entry, double leastSeconds) {
    SCOPED_TRACE(entry.asset);
    const Recording recording = decode(entry.asset);
    ASSERT_FALSE(recording.channels.empty()) << "missing or not decodable";
    EXPECT_EQ(recording.rate, 44100) << "the mixer would have to resample it";
    for (const auto& samples : recording.channels) {
        // Ends this entry before minmax and the seam check, which both need samples: 0.05 seconds
        // at 44100 are 2205 of them. The caller still goes on to the other entries.
        ASSERT_GE(static_cast<double>(samples.size()), leastSeconds * static_cast<double>(recording.rate));
        const auto [low, high] = std::ranges::minmax(samples);
        const float peak = std::max(-low, high);
        EXPECT_GT(peak, 0.02f) << "silent";
        EXPECT_LT(peak, 0.98f) << "clipped";
        EXPECT_FALSE(entry.plays == Plays::loop && clicksAtTheSeam(samples)) << "the loop clicks";
    }
}

TEST(SoundAssets, EveryTableEntryHasAPlayableFile) {
    for (const auto& [unit, table] : tables) {
        for (const SoundEntry& music : table->musics) expectPlayable(music, 30);
        for (const SoundEntry& effect : table->effects) expectPlayable(effect, 0.05);
    }
}

TEST(SoundAssets, EachUnitPacksExactlyTheSoundsOfItsTable) {
    const YAML::Node units = YAML::LoadFile(folder / "units.yaml");
    for (const auto& [unit, table] : tables) {
        // Compared as sets, so order and repeats do not matter, but a sound too many fails just as
        // a missing one does.
        const auto packed = units[unit].as<std::vector<std::string>>();
        EXPECT_EQ(std::set(packed.begin(), packed.end()), assetsOf(*table)) << unit;
    }
}

TEST(SoundAssets, AllTogetherStayUnderTwentyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".ogg") bytes += file.file_size();
    }
    EXPECT_LT(bytes, 20'000'000u);
}

}  // namespace
}  // namespace wumble
