#include "platform/content/archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <string>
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

/// The entries of the directory, each of which lies apart from all others and before the directory, stored as it is
/// under a name of its own, as the baker writes them; none where one does not. The directory could otherwise point at
/// another entry's header, or compressed bytes could grow far beyond the file. The unit's seal is its comment, so the
/// directory's end lies just before it.
std::optional<std::vector<Archive::Entry>> readDirectory(int descriptor, off_t size) {
    constexpr std::uint32_t storedAsItIs = 0;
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
        return std::nullopt;
    }
    const std::uint32_t count = littleEndian(bytes, 10, 2);
    const off_t directoryAt = littleEndian(bytes, 16, 4);
    const std::size_t directorySize = littleEndian(bytes, 12, 4);
    if (directoryAt + static_cast<off_t>(directorySize) != endAt || !readAt(directoryAt, directorySize)) {
        return std::nullopt;
    }
    const std::string directory = bytes;

    std::vector<Archive::Entry> entries;
    std::vector<std::pair<off_t, off_t>> spans;  // Where each entry begins and ends.
    std::size_t at = 0;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        if (at > directory.size() || directory.size() - at < entrySize ||
            littleEndian(directory, at, 4) != 0x02014b50) {
            return std::nullopt;
        }
        const std::uint32_t method = littleEndian(directory, at + 10, 2);
        const std::uint32_t stored = littleEndian(directory, at + 20, 4);
        const off_t headerAt = littleEndian(directory, at + 42, 4);
        const std::size_t nameLength = littleEndian(directory, at + 28, 2);
        if (method != storedAsItIs || stored != littleEndian(directory, at + 24, 4) ||
            directory.size() - at - entrySize < nameLength) {
            return std::nullopt;
        }
        std::string name = directory.substr(at + entrySize, nameLength);
        const std::uint32_t checksum = littleEndian(directory, at + 16, 4);
        at += entrySize + nameLength + littleEndian(directory, at + 30, 2) + littleEndian(directory, at + 32, 2);
        if (!readAt(headerAt, headerSize) || littleEndian(bytes, 0, 4) != 0x04034b50) return std::nullopt;
        const off_t dataAt =
            headerAt + static_cast<off_t>(headerSize + littleEndian(bytes, 26, 2) + littleEndian(bytes, 28, 2));
        spans.emplace_back(headerAt, dataAt + static_cast<off_t>(stored));
        entries.push_back({std::move(name), static_cast<std::uint64_t>(dataAt), stored, checksum});
    }
    if (at != directory.size()) return std::nullopt;
    std::sort(spans.begin(), spans.end());
    for (std::size_t entry = 0; entry < spans.size(); ++entry) {
        const off_t next = entry + 1 < spans.size() ? spans[entry + 1].first : directoryAt;
        if (spans[entry].second > next) return std::nullopt;
    }
    // Looked up by name, which the baker gives each entry alone.
    const auto byName = [](const Archive::Entry& a, const Archive::Entry& b) { return a.name < b.name; };
    if (!std::is_sorted(entries.begin(), entries.end(), byName)) std::sort(entries.begin(), entries.end(), byName);
    const auto sameName = [](const Archive::Entry& a, const Archive::Entry& b) { return a.name == b.name; };
    if (std::adjacent_find(entries.begin(), entries.end(), sameName) != entries.end()) return std::nullopt;
    return entries;
}

/// A file read whole is checked against the checksum of its entry, as the seal only holds the unit's bytes together.
bool isIntact(const Archive::Entry& entry, const std::vector<std::uint8_t>& data) {
    return data.size() != entry.size ||
           crc32(0, data.data(), static_cast<uInt>(data.size())) == static_cast<uLong>(entry.checksum);
}

}  // namespace

std::unique_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    std::unique_ptr<Archive> archive(new Archive);
    const int descriptor = archive->descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    if (!isSealed(descriptor, size)) return nullptr;
    std::optional<std::vector<Entry>> entries = readDirectory(descriptor, size);
    if (!entries) return nullptr;
    archive->entries = std::move(*entries);
    return archive;
}

Archive::~Archive() {
    if (descriptor >= 0) close(descriptor);
}

const Archive::Entry* Archive::find(std::string_view file) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), file,
                                        [](const Entry& entry, std::string_view name) { return entry.name < name; });
    return found != entries.end() && found->name == file ? &*found : nullptr;
}

std::vector<std::uint8_t> Archive::bytes(const Entry& entry, std::uint64_t offset, std::size_t count) const {
    std::vector<std::uint8_t> data(count);
    const auto from = static_cast<off_t>(entry.offset + offset);
    if (count > 0 && pread(descriptor, data.data(), count, from) != static_cast<ssize_t>(count)) return {};
    return data;
}

std::vector<std::uint8_t> Archive::read(std::string_view file, std::size_t most) const {
    const Entry* entry = find(file);
    if (!entry) return {};
    std::vector<std::uint8_t> data =
        bytes(*entry, 0, static_cast<std::size_t>(std::min<std::uint64_t>(entry->size, most)));
    return isIntact(*entry, data) ? data : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> Archive::readPart(std::string_view file, std::size_t offset, std::size_t count) const {
    const Entry* entry = find(file);
    if (!entry || offset > entry->size || count > entry->size - offset) return {};
    return bytes(*entry, offset, count);
}

}  // namespace wumble
