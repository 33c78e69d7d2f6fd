#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace wumble {

/// A unit file, checked as a whole and kept open. Replacing or deleting the file later does not disturb it. Threads
/// that read it take turns.
class Archive {
public:
    /// Null when the file is missing, cut off or damaged.
    static std::unique_ptr<Archive> open(const std::filesystem::path& file);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// The file, or its first `most` bytes where it is longer. Empty when there is no such file.
    std::vector<std::uint8_t> read(std::string_view file,
                                   std::size_t most = std::numeric_limits<std::size_t>::max()) const;
    /// `count` bytes from `offset` on in the file, which stays open for the next part. Empty where the file is
    /// missing or too short.
    std::vector<std::uint8_t> readPart(std::string_view file, std::size_t offset, std::size_t count) const;

private:
    struct OpenFile;

    Archive() = default;

    int descriptor = -1;
    std::uint64_t size = 0;
    mutable std::mutex mutex;  ///< Guards the archive's reading and `openFile`.
    ::zip* zip = nullptr;
    mutable std::unique_ptr<OpenFile> openFile;
};

}  // namespace wumble
