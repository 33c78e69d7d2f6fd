#include "platform/content/archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/content/unit_format.h"

namespace wumble {
namespace {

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

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    for (int i = count; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return number;
}

/// Whether each entry, its header and its bytes, lies apart from all others and before the directory, stored as it is,
/// as the baker writes them. The directory could otherwise point at another entry's header, or compressed bytes could
/// grow far beyond the file. The unit's seal is its comment, so the directory's end lies just before it.
bool entriesLieApart(int descriptor, off_t size) {
    constexpr std::size_t endSize = 22;
    constexpr std::size_t entrySize = 46;
    constexpr std::size_t headerSize = 30;
    std::string bytes;
    const auto readAt = [&](off_t from, std::size_t count) {
        bytes.resize(count);
        return from >= 0 && pread(descriptor, bytes.data(), count, from) == static_cast<ssize_t>(count);
    };
    const off_t endAt = size - static_cast<off_t>(unit::sealSize + endSize);
    if (!readAt(endAt, endSize) || littleEndian(bytes, 0, 4) != 0x06054b50 ||
        littleEndian(bytes, 20, 2) != unit::sealSize) {
        return false;
    }
    const std::uint32_t count = littleEndian(bytes, 10, 2);
    const off_t directoryAt = littleEndian(bytes, 16, 4);
    const std::size_t directorySize = littleEndian(bytes, 12, 4);
    if (directoryAt + static_cast<off_t>(directorySize) != endAt || !readAt(directoryAt, directorySize)) return false;
    const std::string directory = bytes;

    std::vector<std::pair<off_t, off_t>> spans;  // Where each entry begins and ends.
    std::size_t at = 0;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        if (at > directory.size() || directory.size() - at < entrySize ||
            littleEndian(directory, at, 4) != 0x02014b50) {
            return false;
        }
        const std::uint32_t method = littleEndian(directory, at + 10, 2);
        const std::uint32_t stored = littleEndian(directory, at + 20, 4);
        const off_t headerAt = littleEndian(directory, at + 42, 4);
        if (method != ZIP_CM_STORE || stored != littleEndian(directory, at + 24, 4)) return false;
        at += entrySize + littleEndian(directory, at + 28, 2) + littleEndian(directory, at + 30, 2) +
              littleEndian(directory, at + 32, 2);
        if (!readAt(headerAt, headerSize) || littleEndian(bytes, 0, 4) != 0x04034b50) return false;
        spans.emplace_back(headerAt, headerAt + static_cast<off_t>(headerSize + littleEndian(bytes, 26, 2) +
                                                                   littleEndian(bytes, 28, 2) + stored));
    }
    if (at != directory.size()) return false;
    std::sort(spans.begin(), spans.end());
    for (std::size_t entry = 0; entry < spans.size(); ++entry) {
        const off_t next = entry + 1 < spans.size() ? spans[entry + 1].first : directoryAt;
        if (spans[entry].second > next) return false;
    }
    return true;
}

/// Reads the open file for libzip, which would otherwise open it anew by its name.
struct FileSource {
    static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<FileSource*>(state);
        switch (command) {
            case ZIP_SOURCE_OPEN:
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_READ: {
                const ssize_t count = pread(source.descriptor, data, length, source.position);
                if (count < 0) return -1;
                source.position += count;
                return count;
            }
            case ZIP_SOURCE_SEEK: {
                const zip_int64_t position =
                    zip_source_seek_compute_offset(source.position, source.size, data, length, &source.error);
                if (position < 0) return -1;
                source.position = position;
                return 0;
            }
            case ZIP_SOURCE_TELL: return source.position;
            case ZIP_SOURCE_STAT: {
                auto* status = static_cast<zip_stat_t*>(data);
                zip_stat_init(status);
                status->size = source.size;
                status->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
            case ZIP_SOURCE_FREE: delete &source; return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
            default: zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    int descriptor = -1;
    zip_uint64_t size = 0;
    zip_uint64_t position = 0;
    zip_error_t error{};
};

/// Nothing in a unit is compressed, so no file in it can be larger than the unit: one that says so lies.
bool fits(const zip_stat_t& status, std::uint64_t unitSize) {
    constexpr zip_uint64_t known = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
    return (status.valid & known) == known && status.comp_method == ZIP_CM_STORE && status.comp_size == status.size &&
           status.size <= unitSize;
}

/// A file read whole is checked against the checksum of its entry, as the seal only holds the unit's bytes together.
bool isIntact(const zip_stat_t& status, const std::vector<std::uint8_t>& data) {
    return data.size() != status.size ||
           crc32(0, data.data(), static_cast<uInt>(data.size())) == static_cast<uLong>(status.crc);
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

struct Archive::OpenFile {
    std::string name;
    std::unique_ptr<zip_file_t, FileCloser> stream;
    zip_uint64_t length = 0;
};

std::unique_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    std::unique_ptr<Archive> archive(new Archive);
    const int descriptor = archive->descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    if (!isSealed(descriptor, size) || !entriesLieApart(descriptor, size)) return nullptr;
    archive->size = static_cast<std::uint64_t>(size);

    auto* state = new FileSource{descriptor, static_cast<zip_uint64_t>(size)};
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(FileSource::call, state, &error);
    if (!source) {
        delete state;
        return nullptr;
    }
    archive->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive->zip) {
        zip_source_free(source);  // Which frees its state.
        return nullptr;
    }
    return archive;
}

Archive::~Archive() {
    openFile.reset();
    if (zip) zip_discard(zip);
    if (descriptor >= 0) close(descriptor);
}

std::vector<std::uint8_t> Archive::read(std::string_view file, std::size_t most) const {
    const std::scoped_lock lock(mutex);
    const std::string name(file);
    zip_stat_t status;
    if (zip_stat(zip, name.c_str(), ZIP_FL_ENC_RAW, &status) != 0 || !fits(status, size)) return {};
    const std::unique_ptr<zip_file_t, FileCloser> stream(zip_fopen(zip, name.c_str(), ZIP_FL_ENC_RAW));
    if (!stream) return {};
    std::vector<std::uint8_t> data(std::min<std::uint64_t>(status.size, most));
    if (!data.empty() && zip_fread(stream.get(), data.data(), data.size()) != static_cast<zip_int64_t>(data.size())) {
        return {};
    }
    return isIntact(status, data) ? data : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> Archive::readPart(std::string_view file, std::size_t offset, std::size_t count) const {
    const std::scoped_lock lock(mutex);
    if (!openFile || openFile->name != file) {
        openFile = std::make_unique<OpenFile>(OpenFile{std::string(file)});
        zip_stat_t status;
        if (zip_stat(zip, openFile->name.c_str(), ZIP_FL_ENC_RAW, &status) == 0 && fits(status, size)) {
            openFile->stream.reset(zip_fopen(zip, openFile->name.c_str(), ZIP_FL_ENC_RAW));
            openFile->length = status.size;
        }
    }
    zip_file_t* stream = openFile->stream.get();
    const auto length = static_cast<std::size_t>(stream ? openFile->length : 0);
    if (offset > length || count > length - offset ||
        zip_fseek(stream, static_cast<zip_int64_t>(offset), SEEK_SET) != 0) {
        return {};
    }
    std::vector<std::uint8_t> part(count);
    if (zip_fread(stream, part.data(), count) != static_cast<zip_int64_t>(count)) return {};
    return part;
}

}  // namespace wumble
