/*
 * Makes a uniquely named folder under the system's temporary directory, resolves file names
 * against it, and deletes it with everything inside on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wumble {
namespace {

std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wumblecat-XXXXXX";
    // mkdtemp fills in the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(makeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::read(const std::filesystem::path& file) const {
    std::ifstream stream(path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace wumble
