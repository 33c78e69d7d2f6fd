/*
 * Cuts an SVG sheet into drawings, one for each top-level group with an id, each as a small
 * document that stands alone. `Sheet` parses the file and indexes ids and styles in its
 * constructor, which `drawings` then relies on. For each group `cutOut` reads the settings and
 * `documentFor` gathers what the group refers to, directly or through other elements.
 */
#include "bake/sheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/support.h"

namespace wumble::bake {
namespace {

// Visits the element itself, then its descendants in document order; text and comments are passed
// over.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    if (element.type() != pugi::node_element) return;
    visit(element);
    for (const pugi::xml_node child : element.children()) forEachElement(child, visit);
}

/// The ids that a value points to with `url(#id)`.
std::vector<std::string> urlsIn(std::string_view value) {
    std::vector<std::string> ids;
    for (auto at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1)) {
        const auto start = value.find('#', at) + 1;
        // The id ends at a bracket or a quote, whichever comes first, so `url(#shade)` and
        // `url('#shade')` both give `shade`.
        ids.emplace_back(value.substr(start, value.find_first_of(")'\"", start) - start));
    }
    return ids;
}

std::vector<std::string> referencesOf(pugi::xml_node element) {
    // The text matters for style elements, whose rules can point to gradients or filters.
    std::vector<std::string> ids = urlsIn(element.child_value());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches `href` as well as `xlink:href`. Links to anything outside the sheet do not begin
        // with `#` and are left out.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        }
        std::ranges::move(urlsIn(value), std::back_inserter(ids));
    }
    return ids;
}

class Sheet {
public:
    Sheet(const std::filesystem::path& file, Errors& errors) : file(file), text(readFile(file)), errors(errors) {
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) throw ContentError(file, lineAt(parsed.offset), parsed.description());
        root = document.document_element();
        forEachElement(root, [this](pugi::xml_node element) { index(element); });
    }

    std::vector<Drawing> drawings() {
        // Done for all groups before any is cut out, since a drawing can also hold copies of other
        // groups that it refers to.
        for (pugi::xml_node group : root.children("g")) group.remove_attribute("transform");
        std::vector<Drawing> all;
        for (const pugi::xml_node group : root.children("g")) {
            if (group.attribute("id")) errors.attempt([&] { all.push_back(cutOut(group)); });
        }
        return all;
    }

private:
    int lineAt(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    ContentError error(pugi::xml_node element, const std::string& message) const {
        return {file, lineAt(element.offset_debug()), message};
    }

    void index(pugi::xml_node element) {
        if (std::string_view(element.name()) == "style") styles.push_back(element);
        const std::string id = element.attribute("id").value();
        // With a doubled id the first element stays in the index and the reading goes on.
        if (!id.empty() && !byId.emplace(id, element).second) errors.add(error(element, "id '" + id + "' is doubled"));
    }

    void collectUsed(pugi::xml_node user, std::map<std::string, pugi::xml_node>& used) const {
        forEachElement(user, [&](pugi::xml_node element) {
            for (const std::string& id : referencesOf(element)) {
                const auto target = byId.find(id);
                if (target == byId.end()) throw error(element, "unknown id '" + id + "'");
                // Goes on only from elements that are new to `used`, so references in a circle
                // come to an end.
                if (used.insert(*target).second) collectUsed(target->second, used);
            }
        });
    }

    std::string documentFor(pugi::xml_node group) const {
        pugi::xml_document own;
        pugi::xml_node svg = own.append_child("svg");
        // Brings along the namespaces, without which prefixes such as `xlink:` would be
        // undeclared.
        for (const pugi::xml_attribute attribute : root.attributes()) svg.append_copy(attribute);
        // `open` in raster.cpp writes its own box into the tag, and an attribute given twice would
        // not parse.
        for (const char* layout : {"viewBox", "width", "height", "preserveAspectRatio"}) svg.remove_attribute(layout);

        std::map<std::string, pugi::xml_node> used;
        pugi::xml_node definitions = svg.append_child("defs");
        // Every drawing gets all styles, so a changed style alters the text of each and with it
        // the cache key.
        for (const pugi::xml_node style : styles) {
            definitions.append_copy(style);
            collectUsed(style, used);
        }
        collectUsed(group, used);
        // Within `defs` the copies are not drawn by themselves. The map sorts them by id, so their
        // order does not depend on which reference was met first.
        for (const auto& [id, element] : used) definitions.append_copy(element);
        svg.append_copy(group);

        std::ostringstream stream;
        // Without a declaration the text begins with `<svg`, as `open` needs.
        own.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
        return stream.str();
    }

    Drawing cutOut(pugi::xml_node group) const {
        // The group `sit` in `cats.svg` is named `cats.sit`.
        Drawing drawing{file.stem().string() + "." + group.attribute("id").value(), file, lineAt(group.offset_debug()),
                        documentFor(group)};
        // The group's own value comes before the sheet's, and without either it is 1. Text that is
        // no number reads as 0 and fails the next check.
        drawing.detail = group.attribute("data-detail").as_float(root.attribute("data-detail").as_float(1));
        if (!(drawing.detail > 0)) throw error(group, "data-detail must be above 0");
        if (const pugi::xml_attribute clip = group.attribute("data-clip")) {
            Rect& box = drawing.clip.emplace();
            std::istringstream(clip.value()) >> box.x >> box.y >> box.width >> box.height;
            if (box.empty()) throw error(group, "expected data-clip=\"x y w h\"");
        }
        return drawing;
    }

    std::filesystem::path file;
    std::string text;
    Errors& errors;
    pugi::xml_document document;
    pugi::xml_node root;
    std::map<std::string, pugi::xml_node> byId;
    std::vector<pugi::xml_node> styles;
};

}  // namespace

std::vector<Drawing> readSheet(const std::filesystem::path& file, Errors& errors) {
    std::vector<Drawing> drawings;
    // If the sheet cannot be parsed, the list stays empty. The nodes belong to the temporary
    // `Sheet`, so the drawings carry their documents as text.
    errors.attempt([&] { drawings = Sheet(file, errors).drawings(); });
    return drawings;
}

}  // namespace wumble::bake
