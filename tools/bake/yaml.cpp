// Builds Nodes straight from the parser's events: the library's own tree is many times slower.

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

#include "bake/node.h"

namespace wumble::bake {
namespace {

// Lists and maps that are not yet closed wait on a stack. A finished value goes into the innermost
// of them or, when none is open, becomes the root. A map gathers its keys and values in turn in
// one flat list, and pairs them only at its end.
class TreeBuilder : public YAML::EventHandler {
public:
    TreeBuilder(const std::string& file, Errors& errors) : file(std::make_shared<std::string>(file)), errors(errors) {}

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(at(mark), anchor); }
    // An alias repeats the node kept under its anchor, and has no anchor of its own to record.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchored[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        add(at(mark).asScalar(text), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({at(mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({at(mark), anchor});
    }

    void OnSequenceEnd() override {
        // The list must leave the stack before it is added, or it would be added to itself instead
        // of its parent.
        Collection list = close();
        add(list.start.asList(std::move(list.items)), list.anchor);
    }

    void OnMapEnd() override {
        const Collection map = close();
        std::vector<Entry> entries;
        std::set<std::string> seen;
        Node inherited;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // A doubled key is reported and its later value dropped, so the first one stands and
            // reading goes on. This holds for a second `<<` too.
            if (!seen.insert(key.text()).second) {
                errors.add(key.error("'" + key.text() + "' is doubled"));
            } else if (key.text() == "<<") {
                // Held back until all entries are known, so it does not matter where in the map
                // `<<` stands.
                inherited = map.items[i + 1];
            } else {
                entries.push_back({key, map.items[i + 1]});
            }
        }
        add(inherited.merged(map.start.asMap(std::move(entries))), map.anchor);
    }

private:
    struct Collection {
        Node start;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    // The parser counts lines from 0, people from 1.
    Node at(const YAML::Mark& mark) const { return Node::nullAt(file, mark.line + 1); }

    Collection close() {
        Collection last = std::move(open.back());
        open.pop_back();
        return last;
    }

    void add(Node node, YAML::anchor_t anchor) {
        // The copy is kept before the node is moved away below.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> file;
    Errors& errors;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchored;
};

}  // namespace

// Reads the first document only. Faults go to `errors` instead of being thrown. As the root is set
// when the outermost value is complete, a fault inside it leaves an empty node as the result.
Node parseYaml(const std::string& text, const std::string& file, Errors& errors) {
    std::istringstream stream(text);
    TreeBuilder builder(file, errors);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& fault) {
        errors.add({file, fault.mark.line + 1, fault.msg});
    } catch (const ContentError& error) {
        errors.add(error);
    }
    return builder.root;
}

}  // namespace wumble::bake
