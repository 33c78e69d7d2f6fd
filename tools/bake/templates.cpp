/*
 * Works a clip's chain of `like` into one node. `Expander::expand` fills in the clip's own
 * parameters, sorts its entries into arguments for the base and content of its own, expands the
 * base the same way and merges the content onto it. `likes` and `missing` gather in the shared
 * `result` all along the chain, so an expander serves one clip.
 */
#include "bake/templates.h"

#include <algorithm>

namespace wumble::bake {
namespace {

using Arguments = std::map<std::string, Node, std::less<>>;

/// A scalar that is just `$name` becomes the value, whatever that is; within a longer text, the value's text.
Node substitutedScalar(const Node& scalar, const Arguments& arguments) {
    std::string text = scalar.text();
    if (text.find('$') == std::string::npos) return scalar;
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        const bool braced = text[at + 1] == '{';
        const auto start = at + (braced ? 2 : 1);
        auto end = start;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        const auto argument = arguments.find(text.substr(start, end - start));
        // An unknown name or an unclosed brace leaves the text as it stands. `end++` takes the
        // closing brace into the replaced part: with side = left, `${side}Arm` becomes `leftArm`,
        // while `$sideArm` asks for a parameter `sideArm`.
        if (argument == arguments.end() || (braced && text[end++] != '}')) continue;
        if (end - at == text.size()) return argument->second;
        text.replace(at, end - at, argument->second.text());
    }
    return scalar.asScalar(text);
}

Node substituted(const Node& node, const Arguments& arguments) {
    if (!node || arguments.empty()) return node;
    if (node.isScalar()) return substitutedScalar(node, arguments);
    if (node.isList()) {
        std::vector<Node> items;
        for (const Node& item : node.items()) items.push_back(substituted(item, arguments));
        return node.asList(std::move(items));
    }
    std::vector<Entry> entries;
    for (const auto& [key, value] : node.entries()) {
        entries.push_back({substituted(key, arguments), substituted(value, arguments)});
    }
    return node.asMap(std::move(entries));
}

class Expander {
public:
    explicit Expander(const Sources& classes) : classes(classes) {}

    Expansion result;

    Node expand(const Node& written, const Arguments& given) {
        const Arguments own = valuesOf(written["params"], given);
        const Node clip = substituted(written.without({"params"}), own);
        const Node& like = clip["like"];
        // A `like` that hangs on a parameter without a value cannot be looked up, so the clip
        // comes back without it and `missing` tells why.
        if (!like || (like.text().starts_with('$') && !result.missing.empty())) return clip.without({"like"});

        const Node& base = baseNamed(like);
        Arguments passed = given;
        passed.insert(own.begin(), own.end());
        Keys used{"like"};
        for (const auto& [key, value] : clip.entries()) {
            // An entry named after a parameter further down the chain is an argument, not content:
            // with `speed: 5`, `$speed` in the base becomes 5 and the entry itself is left out.
            if (!takes(base, key.text())) continue;
            used.push_back(key.text());
            // What a clip further down the chain gives wins, unless it was meant for this clip's own parameter.
            if (!given.contains(key.text()) || own.contains(key.text())) passed[key.text()] = value;
        }
        return expand(base, passed).merged(clip.without(used));
    }

private:
    Arguments valuesOf(const Node& params, const Arguments& given) {
        Arguments values;
        // Given values go in first, so that a fallback can use them wherever they are declared:
        // with `w` and `h: $w`, a given w of 4 makes h 4 too. Of the other fallbacks, one sees
        // only those before it.
        for (const auto& [name, fallback] : params.entries()) {
            if (const auto value = given.find(name.text()); value != given.end()) values.insert(*value);
        }
        for (const auto& [name, fallback] : params.entries()) {
            if (values.contains(name.text())) continue;
            if (fallback) {
                values[name.text()] = substituted(fallback, values);
            } else {
                result.missing.push_back(name.text());
            }
        }
        return values;
    }

    const Node& baseNamed(const Node& name) {
        const auto base = classes.find(name.text());
        if (base == classes.end()) throw name.error("unknown class '" + name.text() + "'");
        // A class may come up once in a chain, which is what ends the recursion of `expand`.
        if (std::ranges::count(result.likes, name.text()) > 0) throw name.error("'" + name.text() + "' is like itself");
        result.likes.push_back(name.text());
        return base->second.value;
    }

    /// Whether the clip, or one that it is like, has this parameter.
    bool takes(Node clip, std::string_view parameter) const {
        // The chain has not been checked for circles at this point, so the count of steps ends the
        // walk.
        for (std::size_t steps = 0; steps < classes.size(); ++steps) {
            if (clip["params"].has(parameter)) return true;
            const auto base = clip["like"] ? classes.find(clip["like"].text()) : classes.end();
            if (base == classes.end()) break;
            clip = base->second.value;
        }
        return false;
    }

    const Sources& classes;
};

}  // namespace

Expansion expand(const Node& clip, const Sources& classes) {
    Expander expander(classes);
    expander.result.clip = expander.expand(clip, {});
    return expander.result;
}

}  // namespace wumble::bake
