#include "platform/content/archive.h"

#include <fcntl.h>
#include <physfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/content/unit_format.h"

namespace wumble {
namespace {

/// A stream over an open file for PhysicsFS, which by itself would open the file anew, by its name, for each read.
struct FileStream : PHYSFS_Io {
    FileStream(int descriptor, off_t size) : PHYSFS_Io{}, descriptor(descriptor), size(size) {
        read = [](PHYSFS_Io* io, void* buffer, PHYSFS_uint64 wanted) -> PHYSFS_sint64 {
            const ssize_t count = of(io).readInto(static_cast<char*>(buffer), wanted);
            if (count > 0) of(io).position += count;
            return count;
        };
        seek = [](PHYSFS_Io* io, PHYSFS_uint64 offset) -> int {
            of(io).position = static_cast<off_t>(offset);
            return of(io).position <= of(io).size;
        };
        tell = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).position; };
        length = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).size; };
        duplicate = [](PHYSFS_Io* io) -> PHYSFS_Io* { return new FileStream(of(io).descriptor, of(io).size); };
        destroy = [](PHYSFS_Io* io) { delete &of(io); };
    }

    /// The archive's directory is read a few bytes at a time, so small reads go through a buffer.
    ssize_t readInto(char* out, std::size_t wanted) {
        if (wanted >= ahead.size()) return pread(descriptor, out, wanted, position);
        if (position < aheadFrom || position + static_cast<off_t>(wanted) > aheadFrom + aheadCount) {
            aheadFrom = position;
            aheadCount = std::max<ssize_t>(0, pread(descriptor, ahead.data(), ahead.size(), position));
        }
        const ssize_t count = std::min<off_t>(wanted, aheadFrom + aheadCount - position);
        std::copy_n(ahead.begin() + (position - aheadFrom), count, out);
        return count;
    }

    static FileStream& of(PHYSFS_Io* io) { return static_cast<FileStream&>(*io); }

    int descriptor;
    off_t size;
    off_t position = 0;
    std::array<char, 4096> ahead{};
    off_t aheadFrom = 0;
    ssize_t aheadCount = 0;
};

bool isSealed(int descriptor, off_t size) {
    constexpr off_t blockSize = 1 << 16;
    const off_t sealed = size - static_cast<off_t>(unit::sealSize);
    if (sealed <= 0) return false;

    std::string block;
    const auto readBlock = [&](off_t from, off_t count) {
        block.resize(count);
        return pread(descriptor, block.data(), block.size(), from) == count;
    };
    unit::Seal seal;
    for (off_t from = 0; from < sealed; from += blockSize) {
        if (!readBlock(from, std::min(blockSize, sealed - from))) return false;
        seal.add(block);
    }
    return readBlock(sealed, unit::sealSize) && block == seal.text();
}

using FileHandle = std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)>;

FileHandle openRead(const std::string& path) {
    return {PHYSFS_openRead(path.c_str()), PHYSFS_close};
}

}  // namespace

struct Archive::OpenFile {
    std::string path;
    FileHandle stream;
};

std::unique_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    // PhysicsFS has one tree for the whole program, in which each archive gets a folder of its own.
    static const bool started = PHYSFS_init(nullptr) != 0;
    static std::atomic<int> mounts = 0;

    std::unique_ptr<Archive> archive(new Archive);
    const int descriptor = archive->descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (!started || descriptor < 0) return nullptr;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    if (!isSealed(descriptor, size)) return nullptr;

    const std::string name = "unit" + std::to_string(++mounts) + ".zip";
    auto* stream = new FileStream(descriptor, size);  // Once it is mounted, PhysicsFS owns it.
    if (!PHYSFS_mountIo(stream, name.c_str(), name.c_str(), 1)) {
        delete stream;
        return nullptr;
    }
    archive->mountPoint = name;
    return archive;
}

Archive::~Archive() {
    openFile.reset();  // An archive with open files cannot be unmounted.
    if (!mountPoint.empty()) PHYSFS_unmount(mountPoint.c_str());
    if (descriptor >= 0) close(descriptor);
}

std::vector<std::uint8_t> Archive::read(std::string_view file) const {
    const FileHandle stream = openRead(mountPoint + "/" + std::string(file));
    if (!stream) return {};
    std::vector<std::uint8_t> data(std::max<PHYSFS_sint64>(0, PHYSFS_fileLength(stream.get())));
    if (!data.empty() && PHYSFS_readBytes(stream.get(), data.data(), data.size()) != std::ssize(data)) return {};
    return data;
}

std::vector<std::uint8_t> Archive::readPart(std::string_view file, std::size_t offset, std::size_t count) const {
    const std::string path = mountPoint + "/" + std::string(file);
    if (!openFile || openFile->path != path) openFile = std::make_unique<OpenFile>(OpenFile{path, openRead(path)});
    PHYSFS_File* stream = openFile->stream.get();
    const auto length = static_cast<std::size_t>(stream ? std::max<PHYSFS_sint64>(0, PHYSFS_fileLength(stream)) : 0);
    if (offset > length || count > length - offset || PHYSFS_seek(stream, offset) == 0) return {};
    std::vector<std::uint8_t> part(count);
    if (PHYSFS_readBytes(stream, part.data(), count) != static_cast<PHYSFS_sint64>(count)) return {};
    return part;
}

}  // namespace wumble
