#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wumble {

class Store;

inline constexpr int levelCount = 5;

/// All that is kept from one run to the next, with a new player's values.
struct Progress {
    std::int32_t TotalPaws = 0;                  ///< The coins.
    bool getOneTimeBonus = true;                 ///< The level selection's welcome gift is still to be given.
    bool autoPanDone = false;                    ///< The level cards have been shown off once.
    std::string currentGoodies = "normal";       ///< The goodie that the kitten got at the hospital.
    std::array<bool, levelCount> isLevelDone{};  ///< Level 1 comes first.

    bool operator==(const Progress&) const = default;
};

/// The player's progress, and the reader and writer of its store. Units change the fields and ask for a save.
class GameData_SWCClass : public Progress {
public:
    explicit GameData_SWCClass(Store& store) : store(store) {}

    /// Opens the store of this version and reads it; a value that is missing or of the wrong type keeps its default,
    /// and a record with a value of the wrong type is kept aside before it is saved again.
    void initSharedObject(const std::string& versionNO);
    /// Writes every field and flushes the store. The fields hold for the rest of the run even if that fails.
    void updateSharedObject();

private:
    Store& store;
};

}  // namespace wumble
