#pragma once

// The unit file, for the baker that writes it and the game that reads it: a zip archive whose comment, its last
// bytes, is a checksum of all before. Records are CBOR. Stances lie apart, as raw floats that clips point into.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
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

std::string pack(const nlohmann::json& record);

nlohmann::json encode(const Picture& picture);
Picture decodePicture(const nlohmann::json& record);

/// Stores a run of stances and gives the index of its first.
using StanceStore = std::function<std::size_t(const std::vector<Stance>&)>;
nlohmann::json encode(const ClipDefinition& clip, const StanceStore& store);

/// Finds what the record of a clip refers to.
struct Links {
    std::function<const ClipDefinition*(const std::string& name)> clip;
    std::function<const Picture*(const std::string& name)> picture;
    std::function<std::vector<Stance>(std::size_t first, std::size_t count)> stances;
};

ClipDefinition decodeClip(const nlohmann::json& record, const Links& links);

}  // namespace unit
}  // namespace wumble
