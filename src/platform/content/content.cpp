#include "platform/content/content.h"

#include <cstring>
#include <future>
#include <map>

#include "platform/content/archive.h"
#include "platform/content/unit_format.h"
#include "platform/threads.h"

namespace wumble {
namespace {

using nlohmann::json;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Unit {
    json record(std::string_view file) const { return json::from_cbor(archive->read(file)); }

    /// Read from the file as a clip needs them: kept whole, a unit's stances would take megabytes for good.
    std::vector<Stance> stanceRun(std::size_t first, std::size_t count) const {
        const Content::Bytes bytes =
            archive->readPart(unit::stancesFile, first * sizeof(Stance), count * sizeof(Stance));
        if (count == 0 || bytes.empty()) return {Stance{}};
        std::vector<Stance> run(count);
        std::memcpy(run.data(), bytes.data(), bytes.size());
        return run;
    }

    std::unique_ptr<Archive> archive;
    int frameRate = 0;
};

struct ClassEntry {
    int frameCount = 0;
    const Unit* unit = nullptr;  ///< Null for a template, which has no definition.
};

}  // namespace

struct Content::Units {
    const Picture* picture(const std::string& name, const Unit& from) {
        if (const auto known = pictures.find(name); known != pictures.end()) return &known->second;
        return &(pictures[name] = unit::decodePicture(from.record(unit::pictureFile(name))));
    }

    const ClipDefinition* clip(std::string_view name, const Unit& from) {
        if (const auto known = clips.find(name); known != clips.end()) return &known->second;
        const unit::Links links{[&](const std::string& inner) { return clip(inner, from); },
                                [&](const std::string& shown) { return picture(shown, from); },
                                [&](std::size_t first, std::size_t count) { return from.stanceRun(first, count); }};
        return &clips.emplace(name, unit::decodeClip(from.record(unit::clipFile(name)), links)).first->second;
    }

    std::filesystem::path file(std::string_view unit) const { return folder / (std::string(unit) + ".unit"); }

    std::filesystem::path folder;
    std::function<void(const std::filesystem::path&)> reportUnreadable = [](const std::filesystem::path&) {};
    ByName<std::future<std::unique_ptr<Archive>>> prepared;
    ByName<Unit> loaded;
    ByName<ClassEntry> classes;
    ByName<double> soundSeconds;
    ByName<ClipDefinition> clips;
    ByName<Picture> pictures;
};

Content::Content(std::filesystem::path folder) : units(std::make_unique<Units>()) {
    units->folder = std::move(folder);
}

Content::~Content() = default;

bool Content::load(std::string_view name) {
    if (isLoaded(name)) return true;
    std::unique_ptr<Archive> archive;
    if (const auto ready = units->prepared.find(name); ready != units->prepared.end()) {
        archive = ready->second.get();
        units->prepared.erase(ready);
    } else {
        archive = Archive::open(units->file(name));
    }
    const json index = archive ? json::from_cbor(archive->read(unit::indexFile), true, false) : json();
    if (!index.is_object()) {
        units->reportUnreadable(units->file(name));
        return false;
    }

    const Unit& added = units->loaded[std::string(name)] = {std::move(archive), index.at("frameRate")};
    for (const auto& entry : index.at("classes").items()) units->classes.insert({entry.key(), {entry.value(), &added}});
    for (const auto& entry : index.at("templates").items()) units->classes.insert({entry.key(), {entry.value()}});
    for (const auto& entry : index.at("sounds").items()) units->soundSeconds[entry.key()] = entry.value();
    return true;
}

void Content::onUnreadable(std::function<void(const std::filesystem::path& file)> report) {
    units->reportUnreadable = std::move(report);
}

void Content::prepare(std::string_view name) {
    // Without a thread, `load` does it all, while the loading clip shows.
    if (!canStartThreads || isLoaded(name) || units->prepared.contains(name)) return;
    // Without a thread to spare, `load` does it all too.
    const auto policy = std::launch::async | std::launch::deferred;
    units->prepared.emplace(name, std::async(policy, Archive::open, units->file(name)));
}

bool Content::isLoaded(std::string_view unit) const {
    return units->loaded.contains(unit);
}

int Content::frameRate(std::string_view unit) const {
    const auto found = units->loaded.find(unit);
    return found == units->loaded.end() ? 0 : found->second.frameRate;
}

const ClipDefinition* Content::find(std::string_view className) {
    const auto entry = units->classes.find(className);
    if (entry == units->classes.end() || !entry->second.unit) return nullptr;
    return units->clip(className, *entry->second.unit);
}

int Content::frameCount(std::string_view className) const {
    const auto entry = units->classes.find(className);
    return entry == units->classes.end() ? 0 : entry->second.frameCount;
}

Content::Bytes Content::read(std::string_view file) const {
    for (const auto& [name, unit] : units->loaded) {
        if (Bytes bytes = unit.archive->read(file); !bytes.empty()) return bytes;
    }
    return {};
}

Content::Bytes Content::readSound(std::string_view asset) const {
    return read(unit::soundFile(asset));
}

std::optional<double> Content::soundSeconds(std::string_view asset) const {
    const auto found = units->soundSeconds.find(asset);
    return found == units->soundSeconds.end() ? std::nullopt : std::optional(found->second);
}

Content::Bytes Content::readFont() const {
    return read(unit::fontFile);
}

}  // namespace wumble
