#include "platform/content/archive.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

#include "platform/content/unit_format.h"

namespace wumble {
namespace {

/// Empty when the file cannot be read.
std::string_view mapped(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const off_t size = lseek(descriptor, 0, SEEK_END);
    const void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    close(descriptor);
    return start == MAP_FAILED ? std::string_view() : std::string_view(static_cast<const char*>(start), size);
}

/// A stream over memory for PhysicsFS, whose own (PHYSFS_mountMemory) is never freed in version 3.0.
struct MemoryStream : PHYSFS_Io {
    explicit MemoryStream(std::string_view bytes) : PHYSFS_Io{}, bytes(bytes) {
        read = [](PHYSFS_Io* io, void* buffer, PHYSFS_uint64 wanted) -> PHYSFS_sint64 {
            const std::size_t count = of(io).bytes.copy(static_cast<char*>(buffer), wanted, of(io).position);
            of(io).position += count;
            return count;
        };
        seek = [](PHYSFS_Io* io, PHYSFS_uint64 offset) -> int {
            of(io).position = std::min<PHYSFS_uint64>(offset, of(io).bytes.size());
            return of(io).position == offset;
        };
        tell = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).position; };
        length = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).bytes.size(); };
        duplicate = [](PHYSFS_Io* io) -> PHYSFS_Io* { return new MemoryStream(of(io).bytes); };
        destroy = [](PHYSFS_Io* io) { delete &of(io); };
    }

    static MemoryStream& of(PHYSFS_Io* io) { return static_cast<MemoryStream&>(*io); }

    std::string_view bytes;
    std::size_t position = 0;
};

bool isSealed(std::string_view bytes) {
    return bytes.size() > unit::sealSize &&
           bytes.ends_with(unit::sealFor(bytes.substr(0, bytes.size() - unit::sealSize)));
}

}  // namespace

std::unique_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    // PhysicsFS has one tree for the whole program, in which each archive gets a folder of its own.
    static const bool started = PHYSFS_init(nullptr) != 0;
    static std::atomic<int> mounts = 0;

    std::unique_ptr<Archive> archive(new Archive);
    const std::string_view bytes = archive->bytes = mapped(file);
    if (!started || !isSealed(bytes)) return nullptr;
    const std::string name = "unit" + std::to_string(++mounts) + ".zip";
    auto* stream = new MemoryStream(bytes);  // Once it is mounted, PhysicsFS owns it.
    if (!PHYSFS_mountIo(stream, name.c_str(), name.c_str(), 1)) {
        delete stream;
        return nullptr;
    }
    archive->mountPoint = name;
    return archive;
}

Archive::~Archive() {
    if (!mountPoint.empty()) PHYSFS_unmount(mountPoint.c_str());
    if (!bytes.empty()) munmap(const_cast<char*>(bytes.data()), bytes.size());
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
