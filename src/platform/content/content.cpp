#include "platform/content/content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "platform/content/archive.h"
#include "platform/content/budget.h"
#include "platform/content/unit_format.h"
#include "platform/display/ranges.h"
#include "platform/threads.h"

namespace wumble {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Unit {
    unit::Record record(const std::string& file) const {
        const Content::Bytes bytes = archive->read(file);
        if (bytes.empty()) throw unit::BadRecord("it is missing");
        return unit::parse(bytes);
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
        // Within these, a stance moves and enlarges what it places as far as content may lie, and no further. Each
        // comparison is false for what is not a number.
        const auto within = [](float least, float most) { return [=](float x) { return x >= least && x <= most; }; };
        for (const Stance& stance : run) {
            const auto& [a, b, c, d, tx, ty] = stance.matrix;
            const bool holds =
                ranges::all_of(std::array{a, b, c, d}, within(-budget::mostScale, budget::mostScale)) &&
                ranges::all_of(std::array{tx, ty}, within(-budget::farthestMove, budget::farthestMove)) &&
                within(0, 1)(stance.alpha);
            if (!holds) throw unit::BadRecord("a stance out of range");
        }
        return run;
    }

    std::unique_ptr<Archive> archive;
    int frameRate = 0;
};

/// The units loaded before, in whose files a unit's pictures find the levels that it shares with them.
using Others = std::vector<const Archive*>;

/// Reads every clip that a unit's classes show, and every picture that they show, with the headers of its levels'
/// bands, once, and keeps none of them. A lie is thus found when the unit is loaded, before any of it plays: the unit
/// is turned away as a damaged file is. So is a unit beyond the budget: a class that grows into too many instances, or
/// clips that hold too many stances in all, which reading each clip once would not show.
class Check {
public:
    Check(const Unit& unit, Others others) : unit(unit), others(std::move(others)) {}

    /// Throws at the first lie in the clip or in what it holds.
    void clip(const std::string& name) {
        if (grown.contains(name)) return;
        read(unit::clipFile(name), [&](const unit::Record& record) {
            unit::decodeClip(record, links);
            grown.emplace(name, instancesOf(record));
        });
    }

    /// The records being read when the lie was found, outermost first.
    std::string where() const {
        std::string files;
        for (const std::string& file : opening) files += (files.empty() ? "" : " > ") + file;
        return files;
    }

private:
    void read(const std::string& file, const std::function<void(const unit::Record&)>& decode) {
        // Clips nest a few deep; one that held itself, through others or not, would be read without end.
        constexpr std::size_t mostDepth = 64;
        const bool holdsItself = ranges::find(opening, file) != opening.end();
        opening.push_back(file);
        if (holdsItself) throw unit::BadRecord("a clip that holds itself");
        if (opening.size() > mostDepth) throw unit::BadRecord("clips nested too deep");
        decode(unit.record(file));
        opening.pop_back();
    }

    /// Counted once for each class, from what each clip that it places grows into: placing multiplies.
    std::int64_t instancesOf(const unit::Record& record) const {
        std::int64_t instances = 1;
        for (const unit::Item& child : record.root().at("children").list()) {
            const std::optional<unit::Item> clip = child.contains("picture") ? std::nullopt : child.find("clip");
            instances += clip ? grown.at(std::string(clip->text())) : 1;
            if (instances > budget::instances)
                throw unit::BadRecord("a class that grows beyond the budget's instances");
        }
        return instances;
    }

    /// Each child holds a copy of its run, so a long run that many children name costs for each.
    std::vector<Stance> stanceRun(std::size_t first, std::size_t count) {
        if (count > static_cast<std::uint64_t>(budget::stances - stancesHeld)) {
            throw unit::BadRecord("clips that hold more stances than the budget's");
        }
        stancesHeld += static_cast<std::int64_t>(count);
        return unit.stanceRun(first, count);
    }

    const Picture* picture(const std::string& name) {
        if (!checked.contains(unit::pictureFile(name))) {
            read(unit::pictureFile(name),
                 [this](const unit::Record& record) { checkBands(unit::decodePicture(record)); });
            checked.insert(unit::pictureFile(name));
        }
        return &anyPicture;
    }

    /// A band that none of the units at hand holds, as where a unit is read without the shell, is left for drawing to
    /// find missing.
    void checkBands(const Picture& picture) const {
        for (const PictureLevel& level : picture.levels) {
            std::vector<Content::Bytes> headers;
            for (const std::string& band : level.bands) headers.push_back(header(band));
            if (ranges::any_of(headers, &Content::Bytes::empty)) continue;
            if (!unit::bandsFit(level, headers)) throw unit::BadRecord("bands that do not make up their level");
        }
    }

    Content::Bytes header(const std::string& band) const {
        Content::Bytes header = unit.archive->read(band, unit::bandHeaderSize);
        for (auto other = others.begin(); header.empty() && other != others.end(); ++other) {
            header = (*other)->read(band, unit::bandHeaderSize);
        }
        return header;
    }

    const Unit& unit;
    const Others others;
    const ClipDefinition anyClip;
    const Picture anyPicture;
    const unit::Links links{[this](const std::string& inner) { return (clip(inner), &anyClip); },
                            [this](const std::string& shown) { return picture(shown); },
                            [this](std::size_t first, std::size_t count) { return stanceRun(first, count); }};
    std::set<std::string, std::less<>> checked;              ///< Pictures by file.
    std::map<std::string, std::int64_t, std::less<>> grown;  ///< Clips by name, with the instances each grows into.
    std::int64_t stancesHeld = 0;
    std::vector<std::string> opening;
};

/// A unit's file, opened and checked whole.
struct Opened {
    Unit unit;
    unit::Index index;
    std::string fault;  ///< What follows the file's name in the report of a failed load; empty when it holds.
};

/// A unit's file, opened and then checked a few classes at a time.
class Opening {
public:
    Opening(const std::filesystem::path& file, Others others) : check(opened.unit, std::move(others)) {
        opened.unit.archive = Archive::open(file);
        if (!opened.unit.archive) {
            opened.fault = " is missing, cut off or damaged";
            return;
        }
        try {
            opened.index = unit::decodeIndex(unit::parse(opened.unit.archive->read(unit::indexFile)));
        } catch (const std::exception& error) {
            opened.fault = std::string(": the index lies: ") + error.what();
            return;
        }
        opened.unit.frameRate = opened.index.frameRate;
        next = opened.index.classes.begin();
    }
    Opening(const Opening&) = delete;  ///< Its check holds on to its unit.
    Opening& operator=(const Opening&) = delete;

    /// Checks up to `count` more classes. True once the file has been checked whole, or a lie has been found in it.
    bool checkSome(std::size_t count) {
        try {
            for (; count > 0 && !isDone(); --count, ++next) check.clip(next->first);
        } catch (const std::exception& error) {
            opened.fault = ": a record lies: " + check.where() + ": " + error.what();
        }
        return isDone();
    }

    Opened finish() {
        checkSome(opened.index.classes.size());
        return std::move(opened);
    }

private:
    bool isDone() const { return !opened.fault.empty() || next == opened.index.classes.end(); }

    Opened opened;
    Check check;
    std::map<std::string, int>::const_iterator next;
};

Opened openUnit(const std::filesystem::path& file, Others others) {
    return Opening(file, std::move(others)).finish();
}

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

    /// Its unit was checked whole when it was loaded, so it holds a few clips at most, and never itself. A clip is
    /// kept only once it and all it holds have been read, so one that cannot be read leaves nothing behind.
    const ClipDefinition* clip(std::string_view name, const Unit& from) {
        if (const auto known = clips.find(name); known != clips.end()) return &known->second;
        const unit::Links links{[&](const std::string& inner) { return clip(inner, from); },
                                [&](const std::string& shown) { return picture(shown, from); },
                                [&](std::size_t first, std::size_t count) { return from.stanceRun(first, count); }};
        ClipDefinition decoded = unit::decodeClip(from.record(unit::clipFile(name)), links);
        return &clips.emplace(name, std::move(decoded)).first->second;
    }

    std::filesystem::path file(std::string_view unit) const { return folder / (std::string(unit) + ".unit"); }

    Others archives() const {
        Others archives;
        for (const auto& [name, unit] : loaded) archives.push_back(unit.archive.get());
        return archives;
    }

    std::filesystem::path folder;
    std::function<void(const std::filesystem::path&)> reportUnreadable = [](const std::filesystem::path&) {};
    std::function<bool(std::string_view)> isComing = [](std::string_view) { return false; };
    bool threads = canStartThreads;
    ByName<Unit> loaded;  ///< Before the units being checked, which read their files, so that it outlives them.
    ByName<std::future<Opened>> prepared;        ///< Checked on threads of their own.
    ByName<std::unique_ptr<Opening>> preparing;  ///< Checked a few classes at each call of `prepare`.
    ByName<ClassEntry> classes;
    ByName<double> soundSeconds;
    ByName<ClipDefinition> clips;
    ByName<Picture> pictures;
    std::set<std::string, std::less<>> lying;  ///< Classes whose records could not be read after all.
};

Content::Content(std::filesystem::path folder, bool threads) : units(std::make_unique<Units>()) {
    units->folder = std::move(folder);
    units->threads = threads;
}

Content::~Content() = default;

bool Content::load(std::string_view name) {
    if (isLoaded(name)) return true;
    const std::filesystem::path file = units->file(name);
    Opened opened;
    if (const auto ready = units->prepared.find(name); ready != units->prepared.end()) {
        opened = ready->second.get();
        units->prepared.erase(ready);
    } else if (const auto begun = units->preparing.find(name); begun != units->preparing.end()) {
        opened = begun->second->finish();
        units->preparing.erase(begun);
    } else {
        opened = openUnit(file, units->archives());
    }
    if (!opened.fault.empty()) {
        std::cerr << file.filename().string() << opened.fault << '\n';
        units->reportUnreadable(file);
        return false;
    }

    const Unit& added = units->loaded[std::string(name)] = std::move(opened.unit);
    for (const auto& [className, frames] : opened.index.classes) units->classes.insert({className, {frames, &added}});
    for (const auto& [className, frames] : opened.index.templates) units->classes.insert({className, {frames}});
    for (const auto& [asset, seconds] : opened.index.sounds) units->soundSeconds[asset] = seconds;
    return true;
}

void Content::onUnreadable(std::function<void(const std::filesystem::path& file)> report) {
    units->reportUnreadable = std::move(report);
}

void Content::whileComing(std::function<bool(std::string_view unit)> isComing) {
    units->isComing = std::move(isComing);
}

bool Content::isHere(std::string_view unit) const {
    return !units->isComing(unit);
}

bool Content::prepare(std::string_view name) {
    if (isLoaded(name) || units->prepared.contains(name)) return true;
    if (!isHere(name)) return false;
    if (units->threads) {
        // Without a thread to spare, `load` does it all.
        const auto policy = std::launch::async | std::launch::deferred;
        units->prepared.emplace(name, std::async(policy, openUnit, units->file(name), units->archives()));
        return true;
    }
    // A few classes take a millisecond or so: each call leaves the frame most of its time.
    constexpr std::size_t classesAtOnce = 8;
    const auto begun = units->preparing.find(name);
    if (begun == units->preparing.end()) {
        units->preparing.emplace(name, std::make_unique<Opening>(units->file(name), units->archives()));
        return false;
    }
    return begun->second->checkSome(classesAtOnce);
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
        // A read that fails now, when the unit's file has been checked whole. Said once: the game asks again each time
        // that it would show the class.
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
