#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/definitions.h"
#include "platform/threads.h"

namespace wumble {

/// The content units that have been read into the running program. What a unit brings stays known for good.
class Content : public Library {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// `folder` holds the unit files: shell.unit, game.unit and selection.unit. Without `threads`, as where the
    /// platform has none, `prepare` checks a file a little at each call.
    explicit Content(std::filesystem::path folder, bool threads = canStartThreads);
    ~Content() override;

    /// Reads the unit "shell", "game" or "selection" and checks every clip and picture that its classes show. False
    /// when its file is missing, cut off or damaged, or any of those records breaks the format.
    bool load(std::string_view unit);
    /// Tells `report` the file of each unit that `load` could not read.
    void onUnreadable(std::function<void(const std::filesystem::path& file)> report);
    /// Where the files may still be coming as the game starts, as in a page, `isComing` says of a unit whether its
    /// file is yet to come; until then the unit is not here, and `prepare` leaves it be. Otherwise every unit is here.
    void whileComing(std::function<bool(std::string_view unit)> isComing);
    /// Whether the unit's file is here to be read, present or missing: `load` can say which.
    bool isHere(std::string_view unit) const;
    /// Checks the unit's file ahead of `load`, which then finds its work done: on a thread of its own, or else a few of
    /// its records at each call. False while calls are left to make, or the file is not here yet; `load` does what
    /// they have not.
    bool prepare(std::string_view unit);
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
