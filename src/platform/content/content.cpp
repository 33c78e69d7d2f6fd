#include "platform/content/content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <iostream>
#include <limits>
#include <map>
#include <set>

#include "platform/content/archive.h"
#include "platform/content/unit_format.h"
#include "platform/display/ranges.h"
#include "platform/threads.h"

namespace wumble {
namespace {

using nlohmann::json;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Unit {
    json record(const std::string& file) const {
        const Content::Bytes bytes = archive->read(file);
        if (bytes.empty()) throw unit::BadRecord(file + " is missing");
        try {
            return unit::parse(bytes);
        } catch (const unit::BadRecord& error) {
            throw unit::BadRecord(file + ": " + error.what());
        }
    }

    /// Read from the file as a clip needs them: kept whole, a unit's stances would take megabytes for good.
    std::vector<Stance> stanceRun(std::size_t first, std::size_t count) const {
        if (count == 0) return {Stance{}};
        constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(Stance);
        const Content::Bytes bytes =
            first <= most && count <= most - first
                ? archive->readPart(unit::stancesFile, first * sizeof(Stance), count * sizeof(Stance))
                : Content::Bytes();
        if (bytes.empty()) throw unit::BadRecord("stances beyond their file");
        std::vector<Stance> run(count);
        std::memcpy(run.data(), bytes.data(), bytes.size());
        for (const Stance& stance : run) {
            const auto& [a, b, c, d, tx, ty] = stance.matrix;
            const std::array numbers{a, b, c, d, tx, ty, stance.alpha};
            if (!ranges::all_of(numbers, [](float x) { return std::isfinite(x); }) || stance.alpha < 0 ||
                stance.alpha > 1) {
                throw unit::BadRecord("a stance out of range");
            }
        }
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
        Picture decoded = unit::decodePicture(from.record(unit::pictureFile(name)));
        return &pictures.emplace(name, std::move(decoded)).first->second;
    }

    /// A clip is kept only once it and all it holds have been read, so a clip that lies leaves nothing behind.
    const ClipDefinition* clip(std::string_view name, const Unit& from) {
        if (const auto known = clips.find(name); known != clips.end()) return &known->second;
        // Clips nest a few deep; one that held itself, through others or not, would be read without end.
        constexpr std::size_t mostDepth = 64;
        if (ranges::find(opening, name) != opening.end()) throw unit::BadRecord(std::string(name) + " holds itself");
        if (opening.size() == mostDepth) throw unit::BadRecord(std::string(name) + " lies too deep");
        opening.emplace_back(name);
        const struct Opened {
            std::vector<std::string>& opening;
            ~Opened() { opening.pop_back(); }
        } opened{opening};

        const unit::Links links{[&](const std::string& inner) { return clip(inner, from); },
                                [&](const std::string& shown) { return picture(shown, from); },
                                [&](std::size_t first, std::size_t count) { return from.stanceRun(first, count); }};
        ClipDefinition decoded = unit::decodeClip(from.record(unit::clipFile(name)), links);
        return &clips.emplace(name, std::move(decoded)).first->second;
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
    std::vector<std::string> opening;          ///< The clips being read, outermost first.
    std::set<std::string, std::less<>> lying;  ///< Classes whose records break the format.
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
    const std::filesystem::path file = units->file(name);
    if (!archive) {
        std::cerr << file.filename().string() << " is missing, cut off or damaged\n";
        units->reportUnreadable(file);
        return false;
    }
    unit::Index index;
    try {
        index = unit::decodeIndex(unit::parse(archive->read(unit::indexFile)));
    } catch (const std::exception& error) {
        std::cerr << file.filename().string() << ": the index lies: " << error.what() << '\n';
        units->reportUnreadable(file);
        return false;
    }

    const Unit& added = units->loaded[std::string(name)] = {std::move(archive), index.frameRate};
    for (const auto& [className, frames] : index.classes) units->classes.insert({className, {frames, &added}});
    for (const auto& [className, frames] : index.templates) units->classes.insert({className, {frames}});
    for (const auto& [asset, seconds] : index.sounds) units->soundSeconds[asset] = seconds;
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
    if (entry == units->classes.end() || !entry->second.unit || units->lying.contains(className)) return nullptr;
    try {
        return units->clip(className, *entry->second.unit);
    } catch (const std::exception& error) {
        // Once: the game asks again each time that it would show the class.
        std::cerr << "Cannot read the class " << className << ": " << error.what() << '\n';
        units->lying.emplace(className);
        return nullptr;
    }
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
