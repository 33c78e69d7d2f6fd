#include "platform/content/unit_format.h"

#include <webp/decode.h>
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "platform/content/budget.h"
#include "platform/display/ranges.h"

namespace wumble {

using nlohmann::json;

static_assert(std::endian::native == std::endian::little && sizeof(Stance) == 7 * sizeof(float),
              "stances are stored as they lie in memory");

namespace {

/// The value as a `T`, which it must be: a fraction, or a number that `T` cannot hold, is a lie.
template <std::integral T>
T whole(const json& value) {
    const bool fits = value.is_number_unsigned()  ? std::in_range<T>(value.get<std::uint64_t>())
                      : value.is_number_integer() ? std::in_range<T>(value.get<std::int64_t>())
                                                  : false;
    if (!fits) throw unit::BadRecord("not a whole number in range: " + value.dump());
    return static_cast<T>(value.get<std::int64_t>());
}

template <std::integral T>
T whole(const json& value, T least, T most) {
    const T number = whole<T>(value);
    if (number < least || number > most) throw unit::BadRecord("out of range: " + value.dump());
    return number;
}

void require(bool holds, const char* what) {
    if (!holds) throw unit::BadRecord(what);
}

}  // namespace

void to_json(json& record, const Rect& box) {
    record = {box.x, box.y, box.width, box.height};
}

void from_json(const json& record, Rect& box) {
    box = {record.at(0), record.at(1), record.at(2), record.at(3)};
    // Within these, no sum of a box's sides, nor its product with a stance, runs beyond all numbers.
    const std::array sides{box.x, box.y, box.width, box.height};
    require(ranges::all_of(sides, [](float side) { return std::abs(side) <= budget::farthest; }),
            "a box beyond the view's surroundings");
}

// Hand-written rather than generated, so that reading checks each number.

static void to_json(json& record, const Colour& colour) {
    record = {{"red", colour.red}, {"green", colour.green}, {"blue", colour.blue}};
}

static void from_json(const json& record, Colour& colour) {
    colour = {whole<std::uint8_t>(record.at("red")), whole<std::uint8_t>(record.at("green")),
              whole<std::uint8_t>(record.at("blue"))};
}

static void to_json(json& record, const FrameLabel& label) {
    record = {{"frame", label.frame}, {"name", label.name}};
}

static void from_json(const json& record, FrameLabel& label) {
    label = {whole<int>(record.at("frame")), record.at("name")};
}

static void to_json(json& record, const FrameLoop& loop) {
    record = {{"frame", loop.frame}, {"playFrom", loop.playFrom}};
}

static void from_json(const json& record, FrameLoop& loop) {
    loop = {whole<int>(record.at("frame")), whole<int>(record.at("playFrom"))};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Taps, self, children)

/// Patches are many, so they too are stored as they lie in memory.
static void to_json(json& record, const PictureLevel& level) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(level.patches.data());
    const json patches = json::binary({bytes, bytes + level.patches.size() * sizeof(Patch)});
    record = {level.width, level.height, patches, level.textureWidth, level.textureHeight, level.bands};
}

namespace {

/// What every graphics device takes, and more than the baker makes. Within it no arithmetic on pixels can overflow, a
/// turned picture's mesh has at most 16,384 cells, and a texture's bands decode to at most 64 MiB.
constexpr int mostSide = 4096;

int cellsAcross(int pixels) {
    return (pixels + Patch::cell - 1) / Patch::cell;
}

/// Patches are rows of cells of the level's grid that do not overlap, so they never hold more cells than the grid:
/// a turned picture is drawn cell by cell.
void checkPatches(const PictureLevel& level) {
    std::int64_t cells = 0;
    for (const Patch& patch : level.patches) {
        require(patch.left >= 0 && patch.left < patch.right && patch.right <= level.width && patch.top >= 0 &&
                    patch.top < patch.bottom && patch.bottom <= level.height && patch.bottom - patch.top <= Patch::cell,
                "a patch outside its level");
        cells += cellsAcross(patch.right - patch.left);
    }
    require(cells <= std::int64_t{cellsAcross(level.width)} * cellsAcross(level.height), "overlapping patches");
}

}  // namespace

static void from_json(const json& record, PictureLevel& level) {
    const auto& bytes = record.at(2).get_binary();
    require(bytes.size() % sizeof(Patch) == 0, "a patch cut off");
    std::vector<Patch> patches(bytes.size() / sizeof(Patch));
    if (!patches.empty()) std::memcpy(patches.data(), bytes.data(), patches.size() * sizeof(Patch));
    level = {whole(record.at(0), 1, mostSide), whole(record.at(1), 1, mostSide), std::move(patches),
             whole(record.at(3), 0, mostSide), whole(record.at(4), 0, mostSide), record.at(5)};
    checkPatches(level);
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
    const auto found = [](const auto* definition) {
        require(definition != nullptr, "a child that the unit lacks");
        return definition;
    };
    if (record.contains("picture")) return found(links.picture(record.at("picture")));
    if (record.contains("clip")) return found(links.clip(record.at("clip")));
    if (!record.contains("text")) return Area{record.at("box"), optionalAt<Colour>(record, "colour")};
    TextField field{record.at("text"),
                    record.at("box"),
                    record.at("size"),
                    record.at("colour"),
                    optionalAt<Colour>(record, "outline"),
                    static_cast<Align>(whole<std::uint8_t>(record.at("align"), 0, 2))};
    // The lettering is set, and shrunk to fit, at this size and length.
    require(field.size >= budget::leastTextSize && field.size <= budget::textSize, "text of a size out of range");
    require(field.text.size() <= budget::textBytes, "a text too long");
    return field;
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
    const int firstFrame = whole(run.at(0), 1, std::numeric_limits<int>::max());
    return {.name = record.value("name", ""),
            .content = decodeContent(record, links),
            .firstFrame = firstFrame,
            .lastFrame = whole(run.at(1), firstFrame, std::numeric_limits<int>::max()),
            .stances = links.stances(whole<std::size_t>(run.at(2)), whole<std::size_t>(run.at(3))),
            .hidden = record.contains("hidden"),
            .taps = record.value("taps", Taps{}),
            .mask = record.value("mask", "")};
}

/// A loop that played from the frame of another loop could go round for good, within a single tick.
void checkLoops(const ClipDefinition& clip) {
    for (const FrameLoop& loop : clip.loops) {
        require(
            loop.frame >= 1 && loop.frame <= clip.frameCount && loop.playFrom >= 1 && loop.playFrom <= clip.frameCount,
            "a loop outside the clip");
        const auto next = ranges::find(clip.loops, loop.playFrom, &FrameLoop::frame);
        require(loop.playFrom == loop.frame || next == clip.loops.end(), "a loop that leads to another");
    }
}

/// Whether a fraction of a record fits the float that it is read into: one beyond it would be infinite.
bool fitsFloat(std::uint8_t info, std::uint64_t bits) {
    switch (info) {
        case 25: return (bits & 0x7C00) != 0x7C00;  // Half precision: any but the infinities and not-a-numbers.
        case 26: return (bits & 0x7F800000) != 0x7F800000;
        case 27: {
            double number = 0;
            std::memcpy(&number, &bits, sizeof(number));
            return std::abs(number) <= std::numeric_limits<float>::max();
        }
        default: return true;
    }
}

/// The head of a CBOR item: its major type, and the number, length or float's bits that follow it in up to eight
/// bytes. None where the bytes end first, or the length is left open, as records never leave it.
struct Head {
    std::uint8_t major = 0;
    std::uint8_t info = 0;
    std::uint64_t argument = 0;
};

std::optional<Head> headAt(std::span<const std::uint8_t> bytes, std::size_t& at) {
    if (at == bytes.size()) return std::nullopt;
    Head head{static_cast<std::uint8_t>(bytes[at] >> 5), static_cast<std::uint8_t>(bytes[at] & 0x1F)};
    ++at;
    head.argument = head.info;
    if (head.info < 24) return head;
    if (head.info > 27) return std::nullopt;  // Lengths left open, and codes that CBOR reserves.
    const std::size_t size = std::size_t{1} << (head.info - 24);
    if (bytes.size() - at < size) return std::nullopt;
    head.argument = 0;
    for (std::size_t i = 0; i < size; ++i) head.argument = head.argument << 8 | bytes[at++];
    return head;
}

/// Whether the bytes hold one CBOR item made as records are: every length given up front, no tags, nesting a few
/// levels deep at most, no more items than the budget's, and fractions that floats hold. The JSON library reads CBOR
/// depth-first, and so recursively: what it reads must be known to be shallow.
bool isPlainRecord(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t mostDepth = 32;
    std::vector<std::uint64_t> itemsLeft{1};  // In each array or map that is open, outermost first.
    std::size_t at = 0;
    std::size_t items = 0;
    while (!itemsLeft.empty()) {
        if (itemsLeft.back() == 0) {
            itemsLeft.pop_back();
            continue;
        }
        --itemsLeft.back();
        if (++items > budget::recordItems) return false;
        const std::optional<Head> head = headAt(bytes, at);
        if (!head) return false;
        // Text, bytes, arrays and maps say how long they are; each item of an array or map takes a byte at least.
        const bool holds = head->major >= 2 && head->major <= 5;
        if (holds && head->argument > bytes.size() - at) return false;
        if (head->major == 2 || head->major == 3) {
            at += head->argument;
        } else if (head->major == 4 || head->major == 5) {
            if (itemsLeft.size() == mostDepth) return false;
            itemsLeft.push_back(head->major == 4 ? head->argument : 2 * head->argument);
        } else if (head->major == 6 || (head->major == 7 && !fitsFloat(head->info, head->argument))) {
            return false;
        }
    }
    return at == bytes.size();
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
    // The mask has no more cells than the bits that it stores. One of no rows may still have columns.
    const auto& bits = record.at("solid").get_binary();
    constexpr int anyNumber = std::numeric_limits<int>::max();
    HitMask mask{whole(record.at("columns"), 0, anyNumber), whole(record.at("rows"), 0, anyNumber)};
    const std::int64_t cells = std::int64_t{mask.columns} * mask.rows;
    require(cells <= anyNumber && static_cast<std::size_t>(cells) <= bits.size() * 8,
            "a hit mask larger than its bits");
    // Set cell by cell, the mask took the most of reading a picture: a byte of clear cells is passed over whole.
    mask.solid.assign(static_cast<std::size_t>(mask.columns) * mask.rows, false);
    for (std::size_t cell = 0; cell < mask.solid.size(); cell += 8) {
        const std::uint8_t byte = bits[cell / 8];
        for (std::size_t bit = 0; byte != 0 && bit < 8 && cell + bit < mask.solid.size(); ++bit) {
            if ((byte >> bit) & 1) mask.solid[cell + bit] = true;
        }
    }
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
    std::vector<int> stops;
    for (const json& stop : record.at("stops")) stops.push_back(whole<int>(stop));
    ClipDefinition clip{.name = record.at("name"),
                        .likes = record.at("likes"),
                        .frameCount = whole(record.at("frames"), 1, std::numeric_limits<int>::max()),
                        .labels = record.at("labels"),
                        .stops = std::move(stops),
                        .loops = record.at("loops"),
                        .taps = optionalAt<Taps>(record, "taps")};
    checkLoops(clip);
    for (const json& child : record.at("children")) clip.placements.push_back(decodePlacement(child, links));
    return clip;
}

json parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > budget::recordBytes) throw BadRecord("a record beyond the budget's size");
    if (!isPlainRecord(bytes)) throw BadRecord("not a record, or not one as the baker writes them");
    json record = json::from_cbor(bytes, true, false);
    if (record.is_discarded()) throw BadRecord("not a record");
    return record;
}

bool bandsFit(const PictureLevel& level, std::span<const std::vector<std::uint8_t>> bands) {
    int rows = 0;
    for (const std::vector<std::uint8_t>& band : bands) {
        int width = 0;
        int height = 0;
        if (!WebPGetInfo(band.data(), band.size(), &width, &height) || width != level.textureWidth ||
            height > level.textureHeight - rows) {
            return false;
        }
        rows += height;
    }
    return rows == level.textureHeight;
}

Index decodeIndex(const json& record) {
    require(record.is_object(), "not an index");
    // The stage ticks as often as this says: millions of times a second would stall it.
    Index index{.frameRate = whole(record.at("frameRate"), 1, 120)};
    const auto counts = [](const json& counts, std::map<std::string, int>& into) {
        require(counts.is_object(), "no frame counts");
        for (const auto& [name, count] : counts.items()) into[name] = whole(count, 1, std::numeric_limits<int>::max());
    };
    counts(record.at("classes"), index.classes);
    counts(record.at("templates"), index.templates);
    const json& sounds = record.at("sounds");
    require(sounds.is_object(), "no sounds");
    for (const auto& [name, seconds] : sounds.items()) {
        index.sounds[name] = seconds.get<double>();
        require(index.sounds[name] >= 0, "a sound of negative length");
    }
    return index;
}

}  // namespace unit
}  // namespace wumble
