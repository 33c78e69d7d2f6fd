#pragma once

// The unit file, for the baker that writes it and the game that reads it: a zip archive whose comment, its last
// bytes, is a checksum of all before. Records are CBOR. Stances lie apart, as raw floats that clips point into.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display/definitions.h"

namespace wumble {

void to_json(nlohmann::json& record, const Rect& box);
void from_json(const nlohmann::json& record, Rect& box);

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
/// Throws `BadRecord` where the bytes are no record: not CBOR, or not as the baker writes it, with lengths up front,
/// nesting a few levels deep, fractions that floats hold, and no larger than the budget allows.
nlohmann::json parse(std::span<const std::uint8_t> bytes);

/// What a unit holds, as its index tells: frame counts by class, and the sounds' lengths in seconds.
struct Index {
    int frameRate = 0;
    std::map<std::string, int> classes;
    std::map<std::string, int> templates;  ///< Classes with frame scripts but no definition.
    std::map<std::string, double> sounds;
};
Index decodeIndex(const nlohmann::json& record);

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

/// Both throw `BadRecord`, or the JSON library's exceptions, for a record that lies: one that the engine could not
/// play or draw as it stands.
Picture decodePicture(const nlohmann::json& record);
ClipDefinition decodeClip(const nlohmann::json& record, const Links& links);

/// A band's header lies within its first bytes: a WebP file's width and height, read without decoding it.
inline constexpr std::size_t bandHeaderSize = 64;
/// Whether the bands, whole files or their first `bandHeaderSize` bytes, are each as wide as the level's texture and
/// as high together: only then do they decode into no more memory than the texture takes, and fill it.
bool bandsFit(const PictureLevel& level, std::span<const std::vector<std::uint8_t>> bands);

}  // namespace unit
}  // namespace wumble
