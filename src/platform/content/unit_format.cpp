#include "platform/content/unit_format.h"

#include <xxhash.h>

#include <bit>
#include <cstring>

namespace wumble {

using nlohmann::json;

static_assert(std::endian::native == std::endian::little && sizeof(Stance) == 7 * sizeof(float),
              "stances are stored as they lie in memory");

void to_json(json& record, const Rect& box) {
    record = {box.x, box.y, box.width, box.height};
}

void from_json(const json& record, Rect& box) {
    box = {record.at(0), record.at(1), record.at(2), record.at(3)};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Colour, red, green, blue)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Taps, self, children)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameLabel, frame, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameLoop, frame, playFrom)

/// Patches are many, so they too are stored as they lie in memory.
static void to_json(json& record, const PictureLevel& level) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(level.patches.data());
    const json patches = json::binary({bytes, bytes + level.patches.size() * sizeof(Patch)});
    record = {level.width, level.height, patches, level.textureWidth, level.textureHeight, level.bands};
}

static void from_json(const json& record, PictureLevel& level) {
    const auto& bytes = record.at(2).get_binary();
    std::vector<Patch> patches(bytes.size() / sizeof(Patch));
    if (!patches.empty()) std::memcpy(patches.data(), bytes.data(), patches.size() * sizeof(Patch));
    level = {record.at(0), record.at(1), std::move(patches), record.at(3), record.at(4), record.at(5)};
}

namespace unit {
namespace {

/// Raise this with every change to the format: older files then fail to load.
constexpr std::uint64_t formatVersion = 3;

template <class T>
std::optional<T> optionalAt(const json& record, const char* key) {
    const auto value = record.find(key);
    return value == record.end() ? std::nullopt : std::optional(value->get<T>());
}

void encodeContent(json& record, const ClipDefinition* clip) {
    record["clip"] = clip->name;
}

void encodeContent(json& record, const Picture* picture) {
    record["picture"] = picture->name;
}

void encodeContent(json& record, const TextField& field) {
    record = {{"text", field.text},
              {"box", field.box},
              {"size", field.size},
              {"colour", field.colour},
              {"align", field.align}};
    if (field.outline) record["outline"] = *field.outline;
}

void encodeContent(json& record, const Area& area) {
    record["box"] = area.box;
    if (area.colour) record["colour"] = *area.colour;
}

decltype(Placement::content) decodeContent(const json& record, const Links& links) {
    if (record.contains("picture")) return links.picture(record.at("picture"));
    if (record.contains("clip")) return links.clip(record.at("clip"));
    if (!record.contains("text")) return Area{record.at("box"), optionalAt<Colour>(record, "colour")};
    return TextField{record.at("text"),
                     record.at("box"),
                     record.at("size"),
                     record.at("colour"),
                     optionalAt<Colour>(record, "outline"),
                     record.at("align")};
}

json encodePlacement(const Placement& placement, const StanceStore& store) {
    json record;
    std::visit([&](const auto& content) { encodeContent(record, content); }, placement.content);
    record["run"] = {placement.firstFrame, placement.lastFrame, store(placement.stances), placement.stances.size()};
    if (!placement.name.empty()) record["name"] = placement.name;
    if (!placement.mask.empty()) record["mask"] = placement.mask;
    if (placement.hidden) record["hidden"] = true;
    if (placement.taps != Taps{}) record["taps"] = placement.taps;
    return record;
}

Placement decodePlacement(const json& record, const Links& links) {
    const json& run = record.at("run");
    return {.name = record.value("name", ""),
            .content = decodeContent(record, links),
            .firstFrame = run.at(0),
            .lastFrame = run.at(1),
            .stances = links.stances(run.at(2), run.at(3)),
            .hidden = record.contains("hidden"),
            .taps = record.value("taps", Taps{}),
            .mask = record.value("mask", "")};
}

}  // namespace

std::string clipFile(std::string_view name) {
    return "clips/" + std::string(name);
}

std::string pictureFile(std::string_view name) {
    return "pictures/" + std::string(name);
}

std::string soundFile(std::string_view asset) {
    return "sounds/" + std::string(asset) + ".ogg";
}

Seal::Seal() : state(XXH3_createState(), XXH3_freeState) {
    XXH3_64bits_reset_withSeed(static_cast<XXH3_state_t*>(state.get()), formatVersion);
}

void Seal::add(std::string_view bytes) {
    XXH3_64bits_update(static_cast<XXH3_state_t*>(state.get()), bytes.data(), bytes.size());
}

std::string Seal::text() const {
    const std::string digits = std::to_string(XXH3_64bits_digest(static_cast<XXH3_state_t*>(state.get())));
    return std::string(sealSize - digits.size(), '0') + digits;
}

std::string pack(const json& record) {
    std::string bytes;
    json::to_cbor(record, bytes);
    return bytes;
}

json encode(const Picture& picture) {
    const HitMask& mask = picture.hitMask;
    std::vector<std::uint8_t> bits((mask.solid.size() + 7) / 8);
    for (std::size_t cell = 0; cell < mask.solid.size(); ++cell)
        bits[cell / 8] |= (mask.solid[cell] ? 1 : 0) << cell % 8;
    return {{"name", picture.name},       {"box", picture.box}, {"levels", picture.levels},
            {"columns", mask.columns},    {"rows", mask.rows},  {"solid", json::binary(std::move(bits))},
            {"opaque", picture.opaqueBox}};
}

Picture decodePicture(const json& record) {
    HitMask mask{record.at("columns"), record.at("rows")};
    const auto& bits = record.at("solid").get_binary();
    mask.solid.resize(static_cast<std::size_t>(mask.columns) * mask.rows);
    for (std::size_t cell = 0; cell < mask.solid.size(); ++cell) mask.solid[cell] = (bits.at(cell / 8) >> cell % 8) & 1;
    return {record.at("name"), record.at("box"), std::move(mask), record.at("levels"), record.at("opaque")};
}

json encode(const ClipDefinition& clip, const StanceStore& store) {
    json record{{"name", clip.name},     {"likes", clip.likes}, {"frames", clip.frameCount},
                {"labels", clip.labels}, {"stops", clip.stops}, {"loops", clip.loops}};
    if (clip.taps) record["taps"] = *clip.taps;
    json& children = record["children"] = json::array();
    for (const Placement& placement : clip.placements) children.push_back(encodePlacement(placement, store));
    return record;
}

ClipDefinition decodeClip(const json& record, const Links& links) {
    ClipDefinition clip{.name = record.at("name"),
                        .likes = record.at("likes"),
                        .frameCount = record.at("frames"),
                        .labels = record.at("labels"),
                        .stops = record.at("stops"),
                        .loops = record.at("loops"),
                        .taps = optionalAt<Taps>(record, "taps")};
    for (const json& child : record.at("children")) clip.placements.push_back(decodePlacement(child, links));
    return clip;
}

}  // namespace unit
}  // namespace wumble
