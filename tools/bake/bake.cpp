/*
 * Turns a content folder into one unit file each for the shell, the selection and the game.
 * Sources are parsed and declared by name first, then compiled into clips, and the clips are
 * gathered into one writer per unit. Images that several units hold move to the shell before
 * anything is written. Faults are collected on the way instead of ending the run, and the caller
 * gets them all at the end.
 */
#include "bake/bake.h"

#include <algorithm>
#include <cstdlib>

#include "bake/compiler.h"
#include "bake/support.h"
#include "bake/unit_writer.h"
#include "platform/content/budget.h"
#include "platform/content/unit_format.h"

namespace wumble::bake {
namespace {

namespace fs = std::filesystem;

struct UnitKind {
    std::string name;
    int frameRate;
};

/// The shell first, which stores what the others share.
const std::array<UnitKind, 3> unitKinds{{{"shell", 30}, {"selection", 12}, {"game", 12}}};

/// Itself and all that its timelines place on any of their frames, through every clip that it holds, as the game
/// counts.
std::int64_t instancesOf(const ClipDefinition& clip, std::map<const ClipDefinition*, std::int64_t>& counted) {
    // A clip's count is worked out once and then looked up. A clip with one picture and an inner
    // clip of two areas counts 1 + 1 + (1 + 2) = 5. The sum stops at one above the budget, which
    // is enough to show the excess and keeps deep nesting from overflowing.
    if (const auto known = counted.find(&clip); known != counted.end()) return known->second;
    std::int64_t instances = 1;
    for (const Placement& placement : clip.placements) {
        const auto* inner = std::get_if<const ClipDefinition*>(&placement.content);
        instances = std::min(instances + (inner ? instancesOf(**inner, counted) : 1), budget::instances + 1);
    }
    return counted[&clip] = instances;
}

// The first step of the path below the content folder: `shell/cards/a.yaml` gives `shell`. A file
// that lies directly in the content folder gives its own name.
std::string topFolder(const fs::path& file, const fs::path& content) {
    return *file.lexically_relative(content).begin();
}

std::vector<fs::path> filesOf(const fs::path& content, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const fs::path& file = entry.path();
        if (file.extension() == extension && topFolder(file, content) != "sounds") files.push_back(file);
    }
    // Directory iteration has no fixed order. Sorting fixes which of two doubled names is declared
    // first, and so which one is reported.
    std::ranges::sort(files);
    return files;
}

/// Pixels that two units show are stored once, in the shell unit. The shell is read first and kept for good, and a
/// picture finds its levels' files in whichever unit holds them.
void storeSharedImagesInShell(std::vector<UnitWriter>& writers) {
    // Counted before anything moves, since moving changes what the writers hold. A name shared by
    // the shell and one other unit is still offered to both other writers, so moveImage also meets
    // names that its unit lacks.
    std::map<std::string, int> holders;
    for (const UnitWriter& writer : writers) {
        for (const std::string& name : writer.imageFiles()) ++holders[name];
    }
    UnitWriter& shell = writers.front();
    for (std::size_t i = 1; i < writers.size(); ++i) {
        for (const auto& [name, count] : holders) {
            if (count > 1) writers[i].moveImage(name, shell);
        }
    }
}

fs::path cacheOf(const Job& job) {
    const char* shared = std::getenv("WUMBLE_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? shared : job.cache;
}

class Bakery {
public:
    explicit Bakery(const Job& job) : job(job), pictures(filesOf(job.content, ".svg"), cacheOf(job), errors) {}

    std::vector<std::string> run() {
        readSources();
        // Runs once the rigs are declared, since it may ask the compiler about them, and before
        // the classes are compiled, so that its classes go the same way as the rest.
        if (job.extraClasses) declareAll(parseYaml(job.extraClasses(compiler), "extra", errors), classes, "game");
        for (const auto& [name, source] : rigs) errors.attempt([&] { compiler.checkRig(source.key); });
        for (const auto& [name, source] : classes) errors.attempt([&] { compile(source); });
        pictures.renderNew();
        const fs::path list = job.content / "sounds" / "units.yaml";
        if (fs::exists(list)) soundLists = parseYaml(readFile(list), list, errors);
        errors.attempt([&] { soundLists.allowOnly({"shell", "selection", "game"}); });
        std::vector<UnitWriter> writers;
        for (const UnitKind& kind : unitKinds) writers.emplace_back(kind.frameRate, pictures);
        // Each task fills just the writer of its own index, while the maps of clips and classes
        // are no longer changed. Sharing images has to wait for all three, as it moves them
        // between writers.
        inParallel(unitKinds.size(), [&](std::size_t i) { gather(unitKinds[i], writers[i]); });
        storeSharedImagesInShell(writers);
        fs::create_directories(job.out);
        inParallel(unitKinds.size(), [&](std::size_t i) { writers[i].write(job.out / (unitKinds[i].name + ".unit")); });
        return errors.all();
    }

private:
    void readSources() {
        const std::vector<fs::path> files = filesOf(job.content, ".yaml");
        std::vector<Node> roots(files.size());
        // Parsing runs in parallel, each file into its own slot; declaring follows in file order,
        // so the result does not hang on which thread ends first.
        inParallel(files.size(), [&](std::size_t i) { roots[i] = parseYaml(readFile(files[i]), files[i], errors); });
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string folder = topFolder(files[i], job.content);
            declareAll(roots[i], files[i].string().ends_with(".rig.yaml") ? rigs : classes,
                       folder == "shell" || folder == "selection" ? folder : "game");
        }
    }

    void declareAll(const Node& root, Sources& sources, const std::string& unit) {
        errors.attempt([&] {
            for (const Entry& entry : root.entries()) errors.attempt([&] { declare(entry, sources, unit); });
        });
    }

    void declare(const Entry& entry, Sources& sources, const std::string& unit) {
        const std::string& name = entry.key.text();
        // The compiler takes a name with a dot for a picture and starts the names of clips written
        // in place with `~`, so a class with either could be mistaken for one of them.
        if (name.find_first_of(".~/\\:") != std::string::npos) throw entry.key.error("a name holds none of . ~ / \\ :");
        const auto [first, isNew] = sources.emplace(name, entry);
        if (!isNew) throw entry.key.error("'" + name + "' is doubled: see " + first->second.key.place());
        // Rigs get no unit of their own; the address tells which of the two maps is being filled.
        if (&sources == &classes) unitOf[name] = unit;
    }

    void compile(const Entry& source) {
        const std::string& name = source.key.text();
        // An open template still lacks parameters and cannot be built alone. Its stated frame
        // count is kept, or 0, for which gather later puts in the length of the longest clip made
        // from it.
        if (compiler.isOpenTemplate(source.value)) {
            const Node frames = expand(source.value, classes).clip["frames"];
            templates[name] = frames.isInteger() ? frames.integer() : 0;
        } else {
            clips[name] = std::get<const ClipDefinition*>(compiler.shown(source.key));
        }
    }

    /// Each class, with what it holds, within the budget that the game keeps to when it reads the unit.
    void gather(const UnitKind& kind, UnitWriter& writer) {
        std::map<const ClipDefinition*, std::int64_t> instances;
        std::pair<std::int64_t, const Node*> mostStances{0, nullptr};
        for (const auto& [name, clip] : clips) {
            if (unitOf.at(name) != kind.name) continue;
            const Node& key = classes.at(name).key;
            if (instancesOf(*clip, instances) > budget::instances) {
                errors.add(key.error("it grows into more instances than the budget's " +
                                     std::to_string(budget::instances) + ", counting each child on any frame"));
            }
            // Charged by growth: if the total goes from 500 to 620, this class counts for 120. The
            // largest growth names the class to blame when the whole unit is over the budget.
            const std::int64_t before = writer.stancesHeld();
            try {
                writer.addClip(*clip);
            } catch (const unit::BadRecord& error) {
                errors.add(
                    key.error(std::string("its record, or one that it holds, is beyond the budget: ") + error.what()));
            }
            mostStances = std::max(mostStances, {writer.stancesHeld() - before, &key});
        }
        if (writer.stancesHeld() > budget::stances) {
            errors.add(mostStances.second->error(
                "the " + kind.name + " unit's clips hold " + std::to_string(writer.stancesHeld()) +
                " stances in all, beyond the budget's " + std::to_string(budget::stances) + "; this class the most"));
        }
        // Templates are not sorted by unit: each writer gets all of them.
        for (const auto& [name, frames] : templates) {
            writer.addTemplate(name, frames > 0 ? frames : compiler.longestLike(name));
        }
        errors.attempt([&] {
            for (const Node& asset : soundLists[kind.name].flattened()) {
                errors.attempt([&] { writer.addSound(asset, job.content / "sounds" / (asset.text() + ".ogg")); });
            }
        });
        if (kind.name == "shell") writer.addFile(unit::fontFile, readFile(WUMBLE_FONT_FILE));
    }

    const Job& job;
    // Members are built in this order. Pictures takes errors, and the compiler takes both maps,
    // pictures and errors, so these must stay above it.
    Errors errors;
    Pictures pictures;
    Sources classes;
    Sources rigs;
    Compiler compiler{classes, rigs, pictures, errors};
    std::map<std::string, std::string> unitOf;
    std::map<std::string, const ClipDefinition*> clips;
    std::map<std::string, int> templates;  ///< With the frames that they state, else 0.
    Node soundLists;
};

}  // namespace

std::vector<std::string> bakeUnits(const Job& job) {
    return Bakery(job).run();
}

}  // namespace wumble::bake
