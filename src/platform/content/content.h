#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/definitions.h"

namespace wumble {

/// The content units that have been read into the running program. What a unit brings stays known for good.
class Content : public Library {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// `folder` holds the unit files: shell.unit, game.unit and selection.unit.
    explicit Content(std::filesystem::path folder);
    ~Content() override;

    /// Reads the unit "shell", "game" or "selection" and checks every clip and picture that its classes show. False
    /// when its file is missing, cut off or damaged, or any of those records breaks the format.
    bool load(std::string_view unit);
    /// Tells `report` the file of each unit that `load` could not read.
    void onUnreadable(std::function<void(const std::filesystem::path& file)> report);
    /// Begins to check the unit's file on a thread of its own, so that `load` finds its work done.
    void prepare(std::string_view unit);
    bool isLoaded(std::string_view unit) const;
    /// Ticks a second of a loaded unit.
    int frameRate(std::string_view unit) const;

    const ClipDefinition* find(std::string_view className) override;
    int frameCount(std::string_view className) const override;

    /// A file of any loaded unit, such as a picture level's; empty when there is none.
    Bytes read(std::string_view file) const;
    /// The Ogg file of a sound asset; empty when there is none.
    Bytes readSound(std::string_view asset) const;
    std::optional<double> soundSeconds(std::string_view asset) const;
    /// The typeface of all text fields, which comes with the shell unit.
    Bytes readFont() const;

private:
    struct Units;
    std::unique_ptr<Units> units;
};

}  // namespace wumble
