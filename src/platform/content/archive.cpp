#include "platform/content/archive.h"

#include <physfs.h>

#include <atomic>
#include <fstream>

#include "platform/content/unit_format.h"

namespace wumble {
namespace {

bool isSealed(std::string_view bytes) {
    return bytes.size() > unit::sealSize &&
           bytes.ends_with(unit::sealFor(bytes.substr(0, bytes.size() - unit::sealSize)));
}

}  // namespace

std::unique_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    // PhysicsFS has one tree for the whole program, in which each archive gets a folder of its own.
    static const bool started = PHYSFS_init(nullptr) != 0;
    static std::atomic<int> mounts = 0;

    std::error_code fault;
    const std::uintmax_t size = std::filesystem::file_size(file, fault);
    if (!started || fault) return nullptr;
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!std::ifstream(file, std::ios::binary).read(bytes.get(), static_cast<std::streamsize>(size))) return nullptr;
    if (!isSealed({bytes.get(), size})) return nullptr;
    const std::string name = "unit" + std::to_string(++mounts) + ".zip";
    if (!PHYSFS_mountMemory(bytes.get(), size, nullptr, name.c_str(), name.c_str(), 1)) return nullptr;

    std::unique_ptr<Archive> archive(new Archive);
    archive->bytes = std::move(bytes);
    archive->mountPoint = name;
    return archive;
}

Archive::~Archive() {
    PHYSFS_unmount(mountPoint.c_str());
}

std::vector<std::uint8_t> Archive::read(std::string_view file) const {
    const std::string path = mountPoint + "/" + std::string(file);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> stream(PHYSFS_openRead(path.c_str()), PHYSFS_close);
    if (!stream) return {};
    std::vector<std::uint8_t> data(std::max<PHYSFS_sint64>(0, PHYSFS_fileLength(stream.get())));
    if (!data.empty() && PHYSFS_readBytes(stream.get(), data.data(), data.size()) != std::ssize(data)) return {};
    return data;
}

}  // namespace wumble
