#pragma once

// How the targets that read one record or one level's bands take them from a fuzzer's bytes, and how the seeds are
// written so.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/definitions.h"

namespace wumble::fuzz {

enum class Record : std::uint8_t { index, clip, picture };

/// The kind of record, in one byte, then the record.
inline std::string recordInput(Record kind, std::string_view record) {
    return static_cast<char>(kind) + std::string(record);
}

inline Record kindOf(std::span<const std::uint8_t> input) {
    return static_cast<Record>(input.empty() ? 0 : input[0] % 3);
}

/// A level's texture: its width and height in two bytes each, then each band's length in four bytes and the band.
struct Bands {
    int width = 0;
    int height = 0;
    std::vector<std::string> files;
};

inline std::string bandInput(const PictureLevel& level, const std::vector<std::string>& files) {
    std::string input;
    const auto add = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) input += static_cast<char>(number >> (8 * i) & 0xFF);
    };
    add(level.textureWidth, 2);
    add(level.textureHeight, 2);
    for (const std::string& file : files) {
        add(static_cast<std::uint32_t>(file.size()), 4);
        input += file;
    }
    return input;
}

inline Bands bandsOf(std::span<const std::uint8_t> input) {
    const auto take = [&](std::size_t bytes) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < bytes && !input.empty(); ++i, input = input.subspan(1)) {
            number |= std::uint32_t{input[0]} << (8 * i);
        }
        return number;
    };
    Bands bands;
    bands.width = static_cast<int>(take(2));
    bands.height = static_cast<int>(take(2));
    while (!input.empty()) {
        const std::size_t length = std::min<std::size_t>(take(4), input.size());
        bands.files.emplace_back(reinterpret_cast<const char*>(input.data()), length);
        input = input.subspan(length);
    }
    return bands;
}

}  // namespace wumble::fuzz
