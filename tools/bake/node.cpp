/*
 * Holds a parsed value as a shared, constant record of its kind, content, hash and place, so
 * copying a node copies only a pointer. Whatever seems to change a node builds a new record
 * instead, with the file and line of an existing node, so that a fault found later still points at
 * written text. Readers throw a fault with that place when the content does not fit. Null mostly
 * reads as empty: no items, no entries, false.
 */
#include "bake/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/support.h"

namespace wumble::bake {
namespace {

enum class Kind : std::uint8_t { null, scalar, list, map };

// The whole text must be used up, so "12px" fails, and so does "2.5" as a whole number or a number
// out of range. from_chars takes no leading plus, hence its removal.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return fault == std::errc{} && end == text.data() + text.size();
}

std::uint64_t mixed(std::uint64_t hash, const Node& node) {
    const std::uint64_t next = node.hash();
    return hashOf({reinterpret_cast<const char*>(&next), sizeof next}, hash);
}

bool among(const Keys& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

auto entryFor(auto& entries, std::string_view key) {
    return std::ranges::find_if(entries, [&](const Entry& entry) { return entry.key.text() == key; });
}

}  // namespace

struct Node::Data {
    std::shared_ptr<const std::string> file;
    int line = 0;
    Kind kind = Kind::null;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    std::uint64_t hash = 0;
};

// All default nodes share one null record. `nullAt` uses the other constructor, so setting up the
// static does not call this one again.
Node::Node() {
    static const Node absent = nullAt(std::make_shared<std::string>("content"), 0);
    data = absent.data;
}

// The kind seeds the hash, so that an empty list and an empty map start from different values. The
// children's hashes are ready already, since nodes are built from the inside out.
Node::Node(Data value) {
    value.hash = hashOf(value.text, static_cast<std::uint64_t>(value.kind));
    for (const Node& item : value.items) value.hash = mixed(value.hash, item);
    for (const Entry& entry : value.entries) value.hash = mixed(mixed(value.hash, entry.key), entry.value);
    data = std::make_shared<const Data>(std::move(value));
}

Node Node::nullAt(std::shared_ptr<const std::string> file, int line) {
    return Node(Data{std::move(file), line});
}

Node Node::asScalar(std::string text) const {
    return Node(Data{data->file, data->line, Kind::scalar, std::move(text)});
}

Node Node::asList(std::vector<Node> items) const {
    return Node(Data{data->file, data->line, Kind::list, {}, std::move(items)});
}

Node Node::asMap(std::vector<Entry> entries) const {
    return Node(Data{data->file, data->line, Kind::map, {}, {}, std::move(entries)});
}

Node::operator bool() const {
    return data->kind != Kind::null;
}

bool Node::isScalar() const {
    return data->kind == Kind::scalar;
}

bool Node::isList() const {
    return data->kind == Kind::list;
}

bool Node::isMap() const {
    return data->kind == Kind::map;
}

std::uint64_t Node::hash() const {
    return data->hash;
}

const std::string& Node::text() const {
    if (!isScalar()) throw error("expected a single word or number");
    return data->text;
}

float Node::number() const {
    float value = 0;
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (!parse(text(), value) || !std::isfinite(value)) throw error("expected a number, not '" + text() + "'");
    return value;
}

int Node::integer() const {
    int value = 0;
    if (!parse(text(), value)) throw error("expected a whole number, not '" + text() + "'");
    return value;
}

bool Node::isInteger() const {
    int value = 0;
    // Anything but a scalar has empty text, which does not parse, so this gives false instead of
    // throwing.
    return parse(data->text, value);
}

bool Node::flag() const {
    if (*this && text() != "true" && text() != "false") throw error("expected true or false");
    return data->text == "true";
}

Point Node::point() const {
    if (data->items.size() != 2) throw error("expected [x, y]");
    return {data->items[0].number(), data->items[1].number()};
}

Point Node::scale() const {
    return isScalar() ? Point{number(), number()} : point();
}

Rect Node::box() const {
    const auto& sides = data->items;
    if (sides.size() != 4) throw error("expected [x, y, w, h]");
    return {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
}

Colour Node::colour() const {
    const std::string_view written = data->text;
    unsigned value = 0;
    if (written.size() != 7 || written[0] != '#' || !parse(written.substr(1), value, 16)) {
        throw error("expected a colour \"#rrggbb\"");
    }
    // The casts keep the lowest byte: #ff8000 gives 255, then 0xff80 cut to 128, then 0.
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

const std::vector<Node>& Node::items() const {
    if (*this && !isList()) throw error("expected a list");
    return data->items;
}

std::vector<Node> Node::flattened() const {
    // Null falls through to its empty items: [a, [b, ~], c] gives a, b, c.
    if (*this && !isList()) return {*this};
    std::vector<Node> all;
    for (const Node& item : data->items) std::ranges::copy(item.flattened(), std::back_inserter(all));
    return all;
}

const std::vector<Entry>& Node::entries() const {
    if (*this && !isMap()) throw error("expected a map");
    return data->entries;
}

bool Node::has(std::string_view key) const {
    return entryFor(data->entries, key) != data->entries.end();
}

// The reference points into this node's record or at the static null, so some node with that
// record must outlive it. A key written with `~` gives null like an absent one; `has` tells them
// apart.
const Node& Node::operator[](std::string_view key) const {
    static const Node absent;
    const auto entry = entryFor(entries(), key);
    return entry == data->entries.end() ? absent : entry->value;
}

const Node& Node::required(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) throw error("'" + std::string(key) + "' is missing");
    return value;
}

void Node::allowOnly(const Keys& keys, const Keys& moreKeys) const {
    for (const auto& [key, value] : entries()) {
        if (!among(keys, key.text()) && !among(moreKeys, key.text())) {
            throw key.error("unknown key '" + key.text() + "'");
        }
    }
}

Node Node::with(std::string_view key, const Node& value) const {
    std::vector<Entry> changed = entries();
    if (const auto entry = entryFor(changed, key); entry != changed.end()) {
        entry->value = value;
    } else {
        changed.push_back({value.asScalar(std::string(key)), value});
    }
    // A null node may have no written place, so the map takes that of the value.
    return (*this ? *this : value).asMap(std::move(changed));
}

// Null gives an empty map here, which counts as true.
Node Node::without(const Keys& keys) const {
    std::vector<Entry> kept = entries();
    std::erase_if(kept, [&](const Entry& entry) { return among(keys, entry.key.text()); });
    return asMap(std::move(kept));
}

// A key in both keeps its position and merges in depth, and new keys go to the end: {a: 1, b: 2}
// merged with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. A `~` in `over` replaces what was there too.
Node Node::merged(const Node& over) const {
    if (!isMap() || !over.isMap()) return over;
    std::vector<Entry> all = entries();
    for (const Entry& added : over.entries()) {
        if (const auto entry = entryFor(all, added.key.text()); entry != all.end()) {
            entry->value = entry->value.merged(added.value);
        } else {
            all.push_back(added);
        }
    }
    return over.asMap(std::move(all));
}

ContentError Node::error(const std::string& message) const {
    return {*data->file, data->line, message};
}

std::string Node::place() const {
    return *data->file + ":" + std::to_string(data->line);
}

}  // namespace wumble::bake
