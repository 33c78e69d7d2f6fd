#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "bake/pictures.h"

namespace wumble::bake {

/// Gathers what one unit file holds.
class UnitWriter {
public:
    UnitWriter(int frameRate, const Pictures& pictures) : frameRate(frameRate), pictures(pictures) {}

    /// Adds everything that the clip can show along with it. Throws `unit::BadRecord` for a record that the game would
    /// turn away, as one beyond the budget.
    void addClip(const ClipDefinition& clip);
    /// The stances that its clips hold in all, once read: each child holds its run for itself.
    std::int64_t stancesHeld() const { return heldStances; }
    /// A class that has no definition of its own, but takes frame scripts.
    void addTemplate(const std::string& name, int frameCount) { templates[name] = frameCount; }
    void addSound(const Node& asset, const std::filesystem::path& file);
    void addFile(const std::string& name, std::string bytes) { files[name] = std::move(bytes); }

    /// The files of the pictures' levels, which other units may show too.
    const std::set<std::string>& imageFiles() const { return images; }
    /// Hands an image file over to the unit that stores it for both.
    void moveImage(const std::string& name, UnitWriter& to);

    void write(const std::filesystem::path& file);

private:
    void addPicture(const Picture& picture);
    std::size_t addStances(const std::vector<Stance>& run);

    int frameRate;
    const Pictures& pictures;
    std::map<std::string, std::string> files;
    std::set<std::string> images;
    std::map<std::string, int> classes;
    std::map<std::string, int> templates;
    std::map<std::string, double> sounds;
    std::string stances;
    std::unordered_map<std::uint64_t, std::size_t> stanceRuns;
    std::int64_t heldStances = 0;
};

}  // namespace wumble::bake
