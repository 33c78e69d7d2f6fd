// Makes the fuzz targets' first inputs from the real unit files: a few small units, each with a handful of classes
// and just what they show, and their records and bands one by one; and saved progress as the game writes it.
// Usage: fuzz_seeds UNITS_FOLDER CORPUS_FOLDER

#include <fstream>
#include <iostream>
#include <set>

#include "fuzz/support/inputs.h"
#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "platform/services/file_store.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

// The name serves twice: it is the file name of the whole cut unit in the corpus and the prefix of
// the seed's records and bands. The classes are looked up once the shell and the seed's own unit
// are loaded.
struct Seed {
    const char* name;
    const char* unit;
    std::vector<std::string> classes;
};

/// Between them: nested clips, loops and labels, text, masks, patches and banded textures, in few bytes.
const std::vector<Seed> seeds = {
    {"scenery", "shell", {"PreloaderScenery", "LogoTwinkle", "CatBlink"}},
    {"coins", "selection", {"CoinDropAnim", "SelectionCoins", "Dimmer", "SwipeHand"}},
    {"backdrop", "selection", {"DiningRoomBackdrop"}},
    {"card", "selection", {"VisitCard"}},
};

/// Only one level of each picture: the smallest that is cut into patches, or else the smallest.
Picture cutDown(Picture picture) {
    // The search runs from the back, where the smallest level stands. With levels A and B cut into
    // patches and a last level C without any, B is kept; with no patches at all, C is.
    const auto patched = std::ranges::find_if(picture.levels.rbegin(), picture.levels.rend(),
                                              [](const PictureLevel& level) { return !level.patches.empty(); });
    // A picture must have at least one level, since back() on an empty list is undefined.
    const PictureLevel kept = patched != picture.levels.rend() ? *patched : picture.levels.back();
    picture.levels = {kept};
    return picture;
}

// Gathers the files of a small unit from loaded content. The content is only referred to, so it
// must outlive this. Add every class before calling files(), which returns a copy of what has been
// gathered so far.
class CutUnit {
public:
    CutUnit(Content& content, int frameRate) : content(content), frameRate(frameRate) {}

    void addClass(const std::string& name) {
        const ClipDefinition* clip = content.find(name);
        if (!clip) throw std::runtime_error("no class " + name);
        classes[name] = clip->frameCount;
        addClip(*clip);
    }

    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> all = records;
        all.insert(bands.begin(), bands.end());
        all[unit::stancesFile] = stances;
        all[unit::indexFile] = unit::pack({{"frameRate", frameRate},
                                           {"classes", classes},
                                           {"templates", nlohmann::json::object()},
                                           {"sounds", nlohmann::json::object()}});
        return all;
    }

    std::map<std::string, std::string> records;
    std::vector<std::pair<PictureLevel, std::vector<std::string>>> levels;

private:
    void addClip(const ClipDefinition& clip) {
        // The entry is made before the clip is encoded or its placements are followed, so a clip
        // reached by several paths is written once. The iterator stays valid while the recursion
        // adds more entries, as a map's insertions move nothing.
        const auto [file, isNew] = records.try_emplace(unit::clipFile(clip.name));
        if (!isNew) return;
        // The encoder hands over a run of stances and gets back the place of its first, counted in
        // stances and not bytes: a run of 3 followed by a run of 2 gives 0 and then 3.
        file->second = unit::pack(unit::encode(clip, [this](const std::vector<Stance>& run) {
            const std::size_t first = stances.size() / sizeof(Stance);
            stances.append(reinterpret_cast<const char*>(run.data()), run.size() * sizeof(Stance));
            return first;
        }));
        // A placement that holds neither a clip nor a picture needs no file of its own.
        for (const Placement& placement : clip.placements) {
            if (const auto* inner = std::get_if<const ClipDefinition*>(&placement.content)) addClip(**inner);
            if (const auto* picture = std::get_if<const Picture*>(&placement.content)) addPicture(**picture);
        }
    }

    void addPicture(const Picture& whole) {
        const auto [file, isNew] = records.try_emplace(unit::pictureFile(whole.name));
        if (!isNew) return;
        // The record is made from the cut picture, so that it names no bands but those copied
        // below.
        const Picture picture = cutDown(whole);
        file->second = unit::pack(unit::encode(picture));
        std::vector<std::string> files;
        for (const std::string& band : picture.levels.front().bands) {
            const Content::Bytes bytes = content.read(band);
            // The bytes are kept under the band's own name, which the record refers to, and again
            // in the level's order for the band inputs.
            files.push_back(bands[band] = {bytes.begin(), bytes.end()});
        }
        levels.emplace_back(picture.levels.front(), std::move(files));
    }

    Content& content;
    int frameRate;
    std::map<std::string, int> classes;
    std::map<std::string, std::string> bands;
    // The stances of all clips end to end as raw memory, so the length is always a multiple of
    // sizeof(Stance).
    std::string stances;
};

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The same record or level may come with several seeds: each is written once.
class Corpus {
public:
    explicit Corpus(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Only the bytes are compared, so an input that two seeds share keeps the name that the first
    // of them gave it.
    void add(const std::string& target, const std::string& name, const std::string& input) {
        if (written.insert(input).second) write(folder / target / name, input);
    }

private:
    std::filesystem::path folder;
    std::set<std::string> written;
};

void make(const Seed& seed, const std::filesystem::path& units, Corpus& corpus) {
    Content content(units);
    // The shell first, as in the game: it holds the levels that several units show.
    if (!content.load("shell") || !content.load(seed.unit)) {
        throw std::runtime_error("cannot load " + std::string(seed.unit));
    }
    CutUnit cut(content, content.frameRate(seed.unit));
    for (const std::string& name : seed.classes) cut.addClass(name);

    const auto files = cut.files();
    const std::string file = unitFile(files);
    // The seal is the end of the file, and this input stops just before it.
    corpus.add("unit", seed.name, file.substr(0, file.size() - unit::sealSize));
    const std::string prefix = std::string(seed.name) + "-";
    corpus.add("records", prefix + "index", fuzz::recordInput(fuzz::Record::index, files.at(unit::indexFile)));
    for (const auto& [name, bytes] : cut.records) {
        // The records hold clips and pictures alone, as the index and stances join them only in
        // the copy that files() returns.
        const auto kind = name.starts_with("clips/") ? fuzz::Record::clip : fuzz::Record::picture;
        // The folder is dropped from the name: "clips/CoinDropAnim" of the seed "coins" becomes
        // "coins-CoinDropAnim".
        corpus.add("records", prefix + name.substr(name.find('/') + 1), fuzz::recordInput(kind, bytes));
    }
    int number = 0;
    for (const auto& [level, bands] : cut.levels) {
        // The number goes up even when the corpus already has the band, so the names may have
        // gaps.
        corpus.add("band", prefix + std::to_string(++number), fuzz::bandInput(level, bands));
    }
    std::cout << seed.name << ": " << file.size() << " bytes, " << cut.records.size() << " records\n";
}

/// Part of the way through the game.
void makeSave(const std::filesystem::path& corpus) {
    const TemporaryFolder folder;
    FileStore store(folder.path);
    store.open("WumbleCat1");
    for (const char* level : {"isLevel1Played", "isLevel2Played"}) store.set(level, true);
    store.set("numberOfPaws", 150);
    store.set("wumbleGoodies", std::string("bandaged"));
    if (!store.flush()) throw std::runtime_error("cannot save");
    // The save is read back from the file that the store wrote, so the seed has the store's own
    // format. The temporary folder must last until then.
    write(corpus / "save" / "progress", folder.read("WumbleCat1.json"));
}

}  // namespace
}  // namespace wumble

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: fuzz_seeds UNITS_FOLDER CORPUS_FOLDER\n";
        return 2;
    }
    try {
        // One corpus serves all the seeds, as it finds repeats only among the inputs it has been
        // given itself.
        wumble::Corpus corpus(argv[2]);
        for (const wumble::Seed& seed : wumble::seeds) wumble::make(seed, argv[1], corpus);
        wumble::makeSave(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "fuzz_seeds: " << error.what() << '\n';
        return 1;
    }
}
