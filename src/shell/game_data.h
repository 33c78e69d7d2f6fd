#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace wumble {

class Claim;
class Store;

inline constexpr int levelCount = 5;

/// The most coins a player can have: hundreds of plays of the whole game beyond what anyone collects, and few enough
/// digits for the counters.
inline constexpr std::int32_t mostCoins = 99'999;

/// A count of coins brought within 0 to `mostCoins`, however far outside it was.
constexpr std::int32_t saneCoins(std::int64_t coins) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, mostCoins));
}

/// `coins` more than `total`, where the total stops at the ends of its range rather than running round.
constexpr std::int32_t withCoins(std::int32_t total, std::int32_t coins) {
    return saneCoins(std::int64_t{total} + coins);
}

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
    /// Without a claim it always saves; with one, only while this copy of the game holds it.
    explicit GameData_SWCClass(Store& store, const Claim* claim = nullptr) : store(store), claim(claim) {}

    /// Opens the store of this version and reads it; a value that is missing or of the wrong type keeps its default,
    /// a count of coins outside the sane range is brought into it, and a record with a value of the wrong type is
    /// kept aside before it is saved again.
    void initSharedObject(const std::string& versionNO);
    /// Writes every field and flushes the store. The fields hold for the rest of the run even if that fails. While
    /// another copy of the game holds the progress, nothing is written.
    void updateSharedObject();

private:
    Store& store;
    const Claim* claim;
};

}  // namespace wumble
