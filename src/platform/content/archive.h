#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wumble {

/// A unit file, checked and held in memory, so that nothing that happens to the file later can harm the game.
class Archive {
public:
    /// Null when the file is missing, cut off or damaged.
    static std::unique_ptr<Archive> open(const std::filesystem::path& file);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// Empty when there is no such file.
    std::vector<std::uint8_t> read(std::string_view file) const;

private:
    Archive() = default;

    std::unique_ptr<char[]> bytes;
    std::string mountPoint;
};

}  // namespace wumble
