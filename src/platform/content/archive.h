#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wumble {

/// A unit file, checked as a whole and kept open. Replacing or deleting the file later does not disturb it. Threads
/// may read it at once: nothing of it changes once it is open.
class Archive {
public:
    /// A file in the unit, stored as it is.
    struct Entry {
        std::string name;
        std::uint64_t offset = 0;  ///< Of its first byte in the unit.
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;  ///< CRC-32 of its bytes.
    };

    /// Null when the file is missing, cut off or damaged.
    static std::unique_ptr<Archive> open(const std::filesystem::path& file);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// The file, or its first `most` bytes where it is longer. Empty when there is no such file.
    std::vector<std::uint8_t> read(std::string_view file,
                                   std::size_t most = std::numeric_limits<std::size_t>::max()) const;
    /// `count` bytes from `offset` on in the file. Empty where the file is missing or too short.
    std::vector<std::uint8_t> readPart(std::string_view file, std::size_t offset, std::size_t count) const;

private:
    Archive() = default;

    const Entry* find(std::string_view file) const;
    std::vector<std::uint8_t> bytes(const Entry& entry, std::uint64_t offset, std::size_t count) const;

    int descriptor = -1;
    std::vector<Entry> entries;  ///< By name.
};

}  // namespace wumble
