/*
 * Builds and reads unit files wholly in memory with libzip. A unit file is a zip archive whose
 * comment holds the seal: unitFile writes blanks of the seal's size as the comment, cuts them off
 * again and lets sealed put the computed seal in their place. filesOf goes the other way and does
 * not check the seal.
 */
#include "support/unit_file.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "platform/content/unit_format.h"

namespace wumble {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The zero tells libzip that it does not own the buffer. It is not copied either, so the bytes
// must outlive the source.
Source sourceOf(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), zip_source_free);
    zip_error_fini(&error);
    if (!source) throw std::runtime_error("no memory for a unit file");
    return source;
}

zip_t* open(zip_source_t* source, int flags) {
    // The archive takes over one reference and drops it when closed or discarded. This extra one
    // keeps the caller's source alive, so that unitFile can read the result after zip_close.
    zip_source_keep(source);
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, flags, &error);
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error("cannot open a unit file");
    return archive;
}

std::string contentsOf(zip_source_t* source) {
    zip_stat_t status;
    zip_source_stat(source, &status);
    std::string bytes(status.size, '\0');
    zip_source_open(source);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::string unitFile(const std::map<std::string, std::string>& files, bool deflated) {
    const Source memory = sourceOf({});
    zip_t* archive = open(memory.get(), ZIP_TRUNCATE);
    // The zip's end record states the comment's length, so the room must be there before the
    // archive is written.
    const std::string room(unit::sealSize, ' ');
    bool ok = zip_set_archive_comment(archive, room.data(), room.size()) == 0;
    for (const auto& [name, bytes] : files) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        ok = ok && index >= 0 &&
             zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
    }
    // A successful zip_close frees the archive, but a failed one leaves it to be discarded.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write a unit file");
    }
    const std::string bytes = contentsOf(memory.get());
    return sealed(std::string_view(bytes).substr(0, bytes.size() - unit::sealSize));
}

std::map<std::string, std::string> filesOf(std::string_view unit) {
    const Source memory = sourceOf(unit);
    zip_t* archive = open(memory.get(), ZIP_RDONLY);
    std::map<std::string, std::string> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t status;
        zip_file_t* file =
            zip_stat_index(archive, index, 0, &status) == 0 ? zip_fopen_index(archive, index, 0) : nullptr;
        // An entry that cannot be opened is left out of the map.
        if (!file) continue;
        std::string& bytes = files[status.name] = std::string(status.size, '\0');
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
    }
    zip_discard(archive);
    return files;
}

std::string sealed(std::string_view unsealed) {
    unit::Seal seal;
    seal.add(unsealed);
    return std::string(unsealed) + seal.text();
}

}  // namespace wumble
