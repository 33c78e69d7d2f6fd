#pragma once

// The unit file, for the baker that writes it and the game that reads it: a zip archive whose comment, its last
// bytes, is a checksum of all before. Records are CBOR. Stances lie apart, as raw floats that clips point into.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/definitions.h"

namespace wumble {

void to_json(nlohmann::json& record, const Rect& box);

namespace unit {

inline constexpr const char* indexFile = "index";
inline constexpr const char* stancesFile = "stances";
inline constexpr const char* fontFile = "font.ttf";
std::string clipFile(std::string_view name);
std::string pictureFile(std::string_view name);
std::string soundFile(std::string_view asset);

inline constexpr std::size_t sealSize = 20;

/// The checksum that follows a file's other bytes. It also tells the versions of the format apart.
class Seal {
public:
    Seal();
    void add(std::string_view bytes);
    std::string text() const;

private:
    std::shared_ptr<void> state;
};

/// A record that breaks the rules of the format. Its unit's seal may still hold: the seal is only a checksum.
class BadRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string pack(const nlohmann::json& record);

class Record;

/// One item of a record: a number, a text, bytes, a list or a map with texts for keys. Each reading throws
/// `BadRecord` where the item is not what is asked for.
class Item {
public:
    bool isMap() const;
    /// A map's item under `key`.
    Item at(std::string_view key) const;
    std::optional<Item> find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).has_value(); }
    /// A list's item at `index`.
    Item at(std::size_t index) const;
    std::vector<Item> list() const;
    std::vector<std::pair<std::string_view, Item>> entries() const;

    std::string_view text() const;
    std::span<const std::uint8_t> bytes() const;
    double number() const;
    bool flag() const;
    /// A whole number that `T` holds, and no fraction.
    template <std::integral T>
    T whole() const {
        const std::optional<std::int64_t> number = wholeNumber();
        if (!number || !std::in_range<T>(*number)) throw BadRecord("not a whole number in range: " + said());
        return static_cast<T>(*number);
    }
    template <std::integral T>
    T whole(T least, T most) const {
        const T number = whole<T>();
        if (number < least || number > most) throw BadRecord("out of range: " + said());
        return number;
    }

private:
    friend class Record;
    Item(const Record& record, std::uint32_t index) : record(&record), index(index) {}
    std::optional<std::int64_t> wholeNumber() const;
    /// The item as a report of a lie shows it.
    std::string said() const;
    std::uint32_t next() const;

    const Record* record;
    std::uint32_t index;
};

/// A record as the game reads it: its items found in one pass over a copy of its bytes, which they point into.
class Record {
public:
    Item root() const { return {*this, 0}; }

private:
    friend class Item;
    friend Record parse(std::span<const std::uint8_t> bytes);
    struct Entry {
        std::uint8_t major = 0;
        std::uint8_t info = 0;
        std::uint64_t argument = 0;  ///< The number, the length, the count of items or the fraction's bits.
        std::uint32_t at = 0;        ///< Where a text's or bytes' own bytes begin.
        std::uint32_t end = 0;       ///< The entry after this item and all it holds.
    };
    std::vector<std::uint8_t> bytes;
    std::vector<Entry> entries;  ///< Depth first.
};

/// Throws `BadRecord` where the bytes are no record: not CBOR, or not as the baker writes it, with lengths up front,
/// nesting a few levels deep, texts for keys, fractions that floats hold, and no larger than the budget allows.
Record parse(std::span<const std::uint8_t> bytes);

/// What a unit holds, as its index tells: frame counts by class, and the sounds' lengths in seconds.
struct Index {
    int frameRate = 0;
    std::map<std::string, int> classes;
    std::map<std::string, int> templates;  ///< Classes with frame scripts but no definition.
    std::map<std::string, double> sounds;
};
Index decodeIndex(const Record& record);

nlohmann::json encode(const Picture& picture);

/// Stores a run of stances and gives the index of its first.
using StanceStore = std::function<std::size_t(const std::vector<Stance>&)>;
nlohmann::json encode(const ClipDefinition& clip, const StanceStore& store);

/// Finds what the record of a clip refers to. Each throws where the unit lacks it.
struct Links {
    std::function<const ClipDefinition*(const std::string& name)> clip;
    std::function<const Picture*(const std::string& name)> picture;
    std::function<std::vector<Stance>(std::size_t first, std::size_t count)> stances;
};

/// Both throw `BadRecord` for a record that lies: one that the engine could not play or draw as it stands.
Picture decodePicture(const Record& record);
ClipDefinition decodeClip(const Record& record, const Links& links);

/// A band's header lies within its first bytes: a WebP file's width and height, read without decoding it.
inline constexpr std::size_t bandHeaderSize = 64;
/// Whether the bands, whole files or their first `bandHeaderSize` bytes, are each as wide as the level's texture and
/// as high together: only then do they decode into no more memory than the texture takes, and fill it.
bool bandsFit(const PictureLevel& level, std::span<const std::vector<std::uint8_t>> bands);

}  // namespace unit
}  // namespace wumble
