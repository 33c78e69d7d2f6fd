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

void require(bool holds, const char* what) {
    if (!holds) throw unit::BadRecord(what);
}

}  // namespace

void to_json(json& record, const Rect& box) {
    record = {box.x, box.y, box.width, box.height};
}

static Rect boxOf(const unit::Item& item) {
    const auto side = [&](std::size_t index) { return static_cast<float>(item.at(index).number()); };
    const Rect box{side(0), side(1), side(2), side(3)};
    // Within these, no sum of a box's sides, nor its product with a stance, runs beyond all numbers.
    const std::array sides{box.x, box.y, box.width, box.height};
    require(ranges::all_of(sides, [](float side) { return std::abs(side) <= budget::farthest; }),
            "a box beyond the view's surroundings");
    return box;
}

// Read by hand, so that reading checks each number.

static void to_json(json& record, const Colour& colour) {
    record = {{"red", colour.red}, {"green", colour.green}, {"blue", colour.blue}};
}

static Colour colourOf(const unit::Item& item) {
    return {item.at("red").whole<std::uint8_t>(), item.at("green").whole<std::uint8_t>(),
            item.at("blue").whole<std::uint8_t>()};
}

static void to_json(json& record, const FrameLabel& label) {
    record = {{"frame", label.frame}, {"name", label.name}};
}

static FrameLabel labelOf(const unit::Item& item) {
    return {item.at("frame").whole<int>(), std::string(item.at("name").text())};
}

static void to_json(json& record, const FrameLoop& loop) {
    record = {{"frame", loop.frame}, {"playFrom", loop.playFrom}};
}

static FrameLoop loopOf(const unit::Item& item) {
    return {item.at("frame").whole<int>(), item.at("playFrom").whole<int>()};
}

static void to_json(json& record, const Taps& taps) {
    record = {{"self", taps.self}, {"children", taps.children}};
}

static Taps tapsOf(const unit::Item& item) {
    return {item.at("self").flag(), item.at("children").flag()};
}

/// Each item of a list, as `read` makes it.
template <class Read>
static auto listOf(const unit::Item& item, Read read) {
    std::vector<decltype(read(item))> all;
    for (const unit::Item& each : item.list()) all.push_back(read(each));
    return all;
}

static std::string textOf(const unit::Item& item) {
    return std::string(item.text());
}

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

static PictureLevel levelOf(const unit::Item& item) {
    const std::span<const std::uint8_t> bytes = item.at(2).bytes();
    require(bytes.size() % sizeof(Patch) == 0, "a patch cut off");
    std::vector<Patch> patches(bytes.size() / sizeof(Patch));
    if (!patches.empty()) std::memcpy(patches.data(), bytes.data(), patches.size() * sizeof(Patch));
    PictureLevel level{item.at(0).whole(1, mostSide), item.at(1).whole(1, mostSide), std::move(patches),
                       item.at(3).whole(0, mostSide), item.at(4).whole(0, mostSide), listOf(item.at(5), textOf)};
    checkPatches(level);
    return level;
}

namespace unit {
namespace {

/// Raise this with every change to the format: older files then fail to load.
constexpr std::uint64_t formatVersion = 3;

/// The item under `key` as `read` makes it, where the map has one.
template <class Read>
auto optionalAt(const Item& record, std::string_view key, Read read) {
    const std::optional<Item> item = record.find(key);
    return item ? std::optional(read(*item)) : std::nullopt;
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

decltype(Placement::content) decodeContent(const Item& record, const Links& links) {
    const auto found = [](const auto* definition) {
        require(definition != nullptr, "a child that the unit lacks");
        return definition;
    };
    if (const auto picture = record.find("picture")) return found(links.picture(textOf(*picture)));
    if (const auto clip = record.find("clip")) return found(links.clip(textOf(*clip)));
    if (!record.contains("text")) return Area{boxOf(record.at("box")), optionalAt(record, "colour", colourOf)};
    TextField field{textOf(record.at("text")),
                    boxOf(record.at("box")),
                    static_cast<float>(record.at("size").number()),
                    colourOf(record.at("colour")),
                    optionalAt(record, "outline", colourOf),
                    static_cast<Align>(record.at("align").whole<std::uint8_t>(0, 2))};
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

Placement decodePlacement(const Item& record, const Links& links) {
    const Item run = record.at("run");
    const int firstFrame = run.at(0).whole(1, std::numeric_limits<int>::max());
    return {.name = optionalAt(record, "name", textOf).value_or(""),
            .content = decodeContent(record, links),
            .firstFrame = firstFrame,
            .lastFrame = run.at(1).whole(firstFrame, std::numeric_limits<int>::max()),
            .stances = links.stances(run.at(2).whole<std::size_t>(), run.at(3).whole<std::size_t>()),
            .hidden = record.contains("hidden"),
            .taps = optionalAt(record, "taps", tapsOf).value_or(Taps{}),
            .mask = optionalAt(record, "mask", textOf).value_or("")};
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

/// A half's, a float's or a double's bits as a double.
double fraction(std::uint8_t info, std::uint64_t bits) {
    if (info == 25) {
        const int exponent = static_cast<int>(bits >> 10 & 0x1F);
        const double mantissa = static_cast<double>(bits & 0x3FF);
        const double size = exponent == 0 ? std::ldexp(mantissa, -24) : std::ldexp(mantissa + 1024, exponent - 25);
        return bits & 0x8000 ? -size : size;
    }
    if (info == 26) {
        float number = 0;
        const auto narrow = static_cast<std::uint32_t>(bits);
        std::memcpy(&number, &narrow, sizeof(number));
        return number;
    }
    double number = 0;
    std::memcpy(&number, &bits, sizeof(number));
    return number;
}

// Kinds of item.
constexpr std::uint8_t bytesMajor = 2;
constexpr std::uint8_t textMajor = 3;
constexpr std::uint8_t listMajor = 4;
constexpr std::uint8_t mapMajor = 5;
constexpr std::uint8_t tagMajor = 6;
constexpr std::uint8_t simpleMajor = 7;
constexpr std::uint8_t falseValue = 20;
constexpr std::uint8_t trueValue = 21;
constexpr std::uint8_t nullValue = 22;

/// Whether an item that holds no other is as records have them: no tag, no simple value but true, false and null, and
/// no fraction beyond what floats hold.
bool isPlainScalar(const Head& head) {
    if (head.major == tagMajor) return false;
    if (head.major != simpleMajor) return true;
    if (head.info >= 25) return fitsFloat(head.info, head.argument);
    return head.info >= falseValue && head.info <= nullValue;
}

}  // namespace

/// Finds every item, depth first, where the bytes hold one CBOR item made as records are: every length given up front,
/// no tags, texts for keys, nesting a few levels deep at most, no more items than the budget's, and fractions that
/// floats hold.
Record parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > budget::recordBytes) throw BadRecord("a record beyond the budget's size");
    const auto lie = [] { return BadRecord("not a record, or not one as the baker writes them"); };
    constexpr std::size_t mostDepth = 32;
    Record record;
    record.bytes.assign(bytes.begin(), bytes.end());
    /// In each list or map that is open, outermost first: its entry, and how many items it has yet to hold.
    struct Open {
        std::uint32_t entry;
        std::uint64_t itemsLeft;
    };
    std::vector<Open> open;
    std::size_t at = 0;
    do {
        if (!open.empty() && open.back().itemsLeft == 0) {
            record.entries[open.back().entry].end = static_cast<std::uint32_t>(record.entries.size());
            open.pop_back();
            continue;
        }
        const bool isKey =
            !open.empty() && record.entries[open.back().entry].major == mapMajor && open.back().itemsLeft % 2 == 0;
        if (!open.empty()) --open.back().itemsLeft;
        if (record.entries.size() == budget::recordItems) throw lie();
        const std::optional<Head> head = headAt(bytes, at);
        if (!head || (isKey && head->major != textMajor)) throw lie();
        const auto here = static_cast<std::uint32_t>(record.entries.size());
        record.entries.push_back({head->major, head->info, head->argument, static_cast<std::uint32_t>(at), here + 1});
        // Texts, bytes, lists and maps say how long they are; each item of a list or map takes a byte at least.
        if (head->major >= bytesMajor && head->major <= mapMajor && head->argument > bytes.size() - at) throw lie();
        if (head->major == bytesMajor || head->major == textMajor) {
            at += head->argument;
        } else if (head->major == listMajor || head->major == mapMajor) {
            if (open.size() == mostDepth) throw lie();
            open.push_back({here, head->major == listMajor ? head->argument : 2 * head->argument});
        } else if (!isPlainScalar(*head)) {
            throw lie();
        }
    } while (!open.empty());
    if (at != bytes.size()) throw lie();
    return record;
}

bool Item::isMap() const {
    return record->entries[index].major == mapMajor;
}

std::uint32_t Item::next() const {
    return record->entries[index].end;
}

std::optional<Item> Item::find(std::string_view key) const {
    require(isMap(), "not a map");
    for (std::uint32_t entry = index + 1; entry < next();) {
        const Item name(*record, entry);
        const Item value(*record, name.next());
        if (name.text() == key) return value;
        entry = value.next();
    }
    return std::nullopt;
}

Item Item::at(std::string_view key) const {
    const std::optional<Item> item = find(key);
    if (!item) throw BadRecord("no " + std::string(key));
    return *item;
}

std::vector<Item> Item::list() const {
    require(record->entries[index].major == listMajor, "not a list");
    std::vector<Item> items;
    for (std::uint32_t entry = index + 1; entry < next(); entry = items.back().next())
        items.push_back({*record, entry});
    return items;
}

Item Item::at(std::size_t place) const {
    require(record->entries[index].major == listMajor, "not a list");
    std::uint32_t entry = index + 1;
    for (; place > 0 && entry < next(); --place) entry = record->entries[entry].end;
    require(entry < next(), "a list too short");
    return {*record, entry};
}

std::vector<std::pair<std::string_view, Item>> Item::entries() const {
    require(isMap(), "not a map");
    std::vector<std::pair<std::string_view, Item>> all;
    for (std::uint32_t entry = index + 1; entry < next();) {
        const Item name(*record, entry);
        all.emplace_back(name.text(), Item(*record, name.next()));
        entry = all.back().second.next();
    }
    return all;
}

std::string_view Item::text() const {
    const Record::Entry& entry = record->entries[index];
    require(entry.major == textMajor, "not a text");
    // Within the record's bytes, as reading it found.
    return {reinterpret_cast<const char*>(record->bytes.data()) + entry.at, static_cast<std::size_t>(entry.argument)};
}

std::span<const std::uint8_t> Item::bytes() const {
    const Record::Entry& entry = record->entries[index];
    require(entry.major == bytesMajor, "not bytes");
    return {record->bytes.data() + entry.at, static_cast<std::size_t>(entry.argument)};
}

double Item::number() const {
    const Record::Entry& entry = record->entries[index];
    if (entry.major == simpleMajor && entry.info >= 25) return fraction(entry.info, entry.argument);
    const std::optional<std::int64_t> number = wholeNumber();
    if (!number) throw BadRecord("not a number");
    return static_cast<double>(*number);
}

bool Item::flag() const {
    const Record::Entry& entry = record->entries[index];
    require(entry.major == simpleMajor && (entry.info == falseValue || entry.info == trueValue), "not true or false");
    return entry.info == trueValue;
}

std::optional<std::int64_t> Item::wholeNumber() const {
    const Record::Entry& entry = record->entries[index];
    constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (entry.major > 1 || entry.argument > most) return std::nullopt;
    const auto number = static_cast<std::int64_t>(entry.argument);
    return entry.major == 0 ? number : -1 - number;
}

std::string Item::said() const {
    const Record::Entry& entry = record->entries[index];
    if (const std::optional<std::int64_t> number = wholeNumber()) return std::to_string(*number);
    if (entry.major == simpleMajor && entry.info >= 25) return std::to_string(fraction(entry.info, entry.argument));
    if (entry.major == textMajor) return '"' + std::string(text()) + '"';
    return "an item of kind " + std::to_string(entry.major);
}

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

Picture decodePicture(const Record& read) {
    const Item record = read.root();
    // The mask has no more cells than the bits that it stores. One of no rows may still have columns.
    const std::span<const std::uint8_t> bits = record.at("solid").bytes();
    constexpr int anyNumber = std::numeric_limits<int>::max();
    HitMask mask{record.at("columns").whole(0, anyNumber), record.at("rows").whole(0, anyNumber)};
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
    return {textOf(record.at("name")), boxOf(record.at("box")), std::move(mask), listOf(record.at("levels"), levelOf),
            boxOf(record.at("opaque"))};
}

json encode(const ClipDefinition& clip, const StanceStore& store) {
    json record{{"name", clip.name},     {"likes", clip.likes}, {"frames", clip.frameCount},
                {"labels", clip.labels}, {"stops", clip.stops}, {"loops", clip.loops}};
    if (clip.taps) record["taps"] = *clip.taps;
    json& children = record["children"] = json::array();
    for (const Placement& placement : clip.placements) children.push_back(encodePlacement(placement, store));
    return record;
}

ClipDefinition decodeClip(const Record& read, const Links& links) {
    const Item record = read.root();
    ClipDefinition clip{.name = textOf(record.at("name")),
                        .likes = listOf(record.at("likes"), textOf),
                        .frameCount = record.at("frames").whole(1, std::numeric_limits<int>::max()),
                        .labels = listOf(record.at("labels"), labelOf),
                        .stops = listOf(record.at("stops"), [](const Item& stop) { return stop.whole<int>(); }),
                        .loops = listOf(record.at("loops"), loopOf),
                        .taps = optionalAt(record, "taps", tapsOf)};
    checkLoops(clip);
    for (const Item& child : record.at("children").list()) clip.placements.push_back(decodePlacement(child, links));
    return clip;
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

Index decodeIndex(const Record& read) {
    const Item record = read.root();
    require(record.isMap(), "not an index");
    // The stage ticks as often as this says: millions of times a second would stall it.
    Index index{.frameRate = record.at("frameRate").whole(1, 120)};
    const auto counts = [](const Item& counts, std::map<std::string, int>& into) {
        for (const auto& [name, count] : counts.entries()) {
            into[std::string(name)] = count.whole(1, std::numeric_limits<int>::max());
        }
    };
    counts(record.at("classes"), index.classes);
    counts(record.at("templates"), index.templates);
    for (const auto& [name, seconds] : record.at("sounds").entries()) {
        const double length = index.sounds[std::string(name)] = seconds.number();
        require(length >= 0, "a sound of negative length");
    }
    return index;
}

}  // namespace unit
}  // namespace wumble
