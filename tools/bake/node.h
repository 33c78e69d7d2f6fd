#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/errors.h"
#include "platform/display/geometry.h"

namespace wumble::bake {

struct Entry;
using Keys = std::vector<std::string_view>;

/// A YAML value that knows where it was written. It never changes and is cheap to copy. Reading it as something
/// that it is not throws a ContentError.
class Node {
public:
    Node();
    static Node nullAt(std::shared_ptr<const std::string> file, int line);

    // New values that count as written where this one is.
    Node asScalar(std::string text) const;
    Node asList(std::vector<Node> items) const;
    Node asMap(std::vector<Entry> entries) const;

    /// False for `~` and for what is absent.
    explicit operator bool() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    /// Equal values have equal hashes, wherever they were written.
    std::uint64_t hash() const;

    const std::string& text() const;
    float number() const;
    int integer() const;
    bool isInteger() const;
    /// False when absent.
    bool flag() const;
    Point point() const;
    /// One number for both directions, or `[x, y]`.
    Point scale() const;
    Rect box() const;
    Colour colour() const;

    const std::vector<Node>& items() const;
    /// The items of a list and of the lists within it, without the empty ones. A single value is a list of one.
    std::vector<Node> flattened() const;

    const std::vector<Entry>& entries() const;
    bool has(std::string_view key) const;
    const Node& operator[](std::string_view key) const;
    const Node& required(std::string_view key) const;
    void allowOnly(const Keys& keys, const Keys& moreKeys = {}) const;
    Node with(std::string_view key, const Node& value) const;
    Node without(const Keys& keys) const;
    /// Maps merge key by key; everything else is replaced by `over`.
    Node merged(const Node& over) const;

    ContentError error(const std::string& message) const;
    std::string place() const;

private:
    struct Data;
    explicit Node(Data value);
    std::shared_ptr<const Data> data;
};

struct Entry {
    Node key;
    Node value;
};

/// `file` names the text in errors.
Node parseYaml(const std::string& text, const std::string& file, Errors& errors);

}  // namespace wumble::bake
