/*
 * Gathers clips, pictures, sounds and loose files as names with their bytes in one map, and packs
 * that map into a single sealed zip archive. Adding a clip brings in the clips and pictures it
 * places, level by level, while the stances of them all go into one shared string that the clips'
 * records point into. The stances and the index enter the map only in `write`, so everything has
 * to be added, and shared images moved, before that call.
 */
#include "bake/unit_writer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>
#include <zip.h>

#include <mutex>

#include "bake/support.h"
#include "platform/content/unit_format.h"

namespace wumble::bake {
namespace {

/// A fixed date keeps the files of equal content equal.
constexpr std::time_t fileTime = 1'000'000'000;

/// Nothing is compressed: pictures and sounds already are, and the rest must be quick to read.
std::string zipped(const std::map<std::string, std::string>& files, const std::string& comment) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
    zip_t* archive = nullptr;
    if (memory) {
        // The library's first open fills tables of its own without a lock: two units started at once could each
        // see them half filled and take their archive for read-only.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error);
    }
    if (!archive) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot start a unit file: " + reason);
    }
    // Opening handed the archive a reference to the source, which closing or discarding gives up.
    // This second one belongs to `memory`, so the packed bytes can still be read after the close,
    // and are freed once.
    zip_source_keep(memory.get());
    bool ok = zip_set_archive_comment(archive, comment.data(), comment.size()) == 0;
    // The library does not copy these bytes: it reads them at `zip_close`, so `files` must stay
    // unchanged until then.
    for (const auto& [name, bytes] : files) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        ok = ok && index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
             zip_file_set_mtime(archive, index, fileTime, 0) == 0;
    }
    // A failed close leaves the archive open, so both kinds of failure end in a discard. The
    // reason is copied first, since its text belongs to the archive.
    if (!ok || zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot pack a unit file: " + reason);
    }
    zip_stat_t status;
    zip_source_stat(memory.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace

void UnitWriter::addClip(const ClipDefinition& clip) {
    // The entry is made before its content, so a clip placed in many others is encoded once, and
    // one met again on the way down ends the descent.
    const auto [file, isNew] = files.try_emplace(unit::clipFile(clip.name));
    if (!isNew) return;
    // A clip with `~` in its name is stored like the others but not listed among the classes.
    if (clip.name.find('~') == std::string::npos) classes[clip.name] = clip.frameCount;
    file->second = unit::pack(unit::encode(clip, [this](const auto& run) { return addStances(run); }));
    // Reads the record back only to have `unit::BadRecord` thrown here rather than in the game;
    // the result is dropped.
    unit::parse({reinterpret_cast<const std::uint8_t*>(file->second.data()), file->second.size()});
    for (const Placement& placement : clip.placements) {
        // Counts each placement's run in full, shared or not: two placements with the same 10
        // stances add 20 here, but only 10 to `stances`.
        heldStances += static_cast<std::int64_t>(placement.stances.size());
        if (const auto* inner = std::get_if<const ClipDefinition*>(&placement.content)) addClip(**inner);
        if (const auto* picture = std::get_if<const Picture*>(&placement.content)) addPicture(**picture);
    }
}

void UnitWriter::addPicture(const Picture& picture) {
    const auto [file, isNew] = files.try_emplace(unit::pictureFile(picture.name));
    if (!isNew) return;
    file->second = unit::pack(unit::encode(picture));
    for (const auto& [name, bytes] : pictures.rasterOf(picture).images) {
        files.emplace(name, bytes);
        images.insert(name);
    }
}

void UnitWriter::moveImage(const std::string& name, UnitWriter& to) {
    if (!images.erase(name)) return;
    auto file = files.extract(name);
    // The extracted entry takes its bytes along without a copy. If the other unit already has the
    // image, the entry is simply dropped here.
    if (to.images.insert(name).second) to.files.insert(std::move(file));
}

/// Poses share most of their movements, so each run of stances is stored once.
std::size_t UnitWriter::addStances(const std::vector<Stance>& run) {
    const std::string_view bytes(reinterpret_cast<const char*>(run.data()), run.size() * sizeof(Stance));
    // The index counts stances, not bytes, and is taken before the run is appended: with 12
    // stances stored, a new run of 3 gets 12 and the next new one 15.
    const auto [known, isNew] = stanceRuns.try_emplace(hashOf(bytes), stances.size() / sizeof(Stance));
    if (isNew) stances += bytes;
    return known->second;
}

void UnitWriter::addSound(const Node& asset, const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) throw asset.error(file.string() + " is missing or is no Ogg Vorbis file");
    sounds[asset.text()] = ov_time_total(&ogg, -1);
    // The length is that of the whole file, in seconds. The file is then stored as it is, without
    // decoding.
    ov_clear(&ogg);
    files[unit::soundFile(asset.text())] = readFile(file);
}

void UnitWriter::write(const std::filesystem::path& file) {
    files[unit::stancesFile] = stances;
    files[unit::indexFile] =
        unit::pack({{"frameRate", frameRate}, {"classes", classes}, {"templates", templates}, {"sounds", sounds}});
    // A zip comment stands at the very end of the archive, and its length is recorded before it.
    // Blanks of the seal's size reserve the room, and are then cut off and replaced by the seal of
    // all the bytes before them. The seal's text must therefore be exactly `sealSize` long, or the
    // recorded length would no longer match.
    std::string bytes = zipped(files, std::string(unit::sealSize, ' '));
    bytes.resize(bytes.size() - unit::sealSize);
    unit::Seal seal;
    seal.add(bytes);
    bytes += seal.text();
    replaceFile(file, bytes);
}

}  // namespace wumble::bake
