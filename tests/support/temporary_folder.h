#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wumble {

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Writes a file, and any folders on the way to it.
    void write(const std::filesystem::path& file, std::string_view text) const;
    std::string read(const std::filesystem::path& file) const;

    const std::filesystem::path path;
};

}  // namespace wumble
