/*
 * Reads drawings from sheets, keeps each with its raster under its name, and hands out pointers to
 * the pictures. Adding a drawing only queues it; renderNew rasterises the queue, first at the end
 * of the constructor. A variant that recoloured adds later has its own raster only after the next
 * renderNew.
 */
#include "bake/pictures.h"

#include <algorithm>
#include <utility>

#include "bake/support.h"

namespace wumble::bake {
namespace {

/// "#ABC" and "#AABBCC" both give "#aabbcc".
std::string spelledOut(std::string_view colour) {
    std::string full = "#";
    for (const unsigned char digit : colour.substr(1)) {
        full.append(colour.size() == 4 ? 2 : 1, static_cast<char>(std::tolower(digit)));
    }
    return full;
}

// The search runs over the original text, so a colour put in is not replaced in turn, and two
// colours can be swapped. A `#` that starts no colour in the map, such as a reference to an id,
// stays.
std::string withColours(std::string_view svg, const Recolouring& recolouring) {
    std::string changed;
    std::size_t copied = 0;
    for (auto at = svg.find('#'); at != std::string_view::npos; at = svg.find('#', at + 1)) {
        const auto end = svg.find_first_of("\"'; )}", at);
        const auto colour = recolouring.find(spelledOut(svg.substr(at, end - at)));
        if (colour == recolouring.end()) continue;
        changed.append(svg.substr(copied, at - copied)).append(colour->second);
        copied = end;
    }
    // A colour that runs to the end of the text leaves `copied` at npos, which substr would
    // reject.
    return changed.append(svg.substr(std::min(copied, svg.size())));
}

std::string readColour(const Node& node) {
    const std::string colour = node.text().starts_with('#') ? spelledOut(node.text()) : "";
    node.asScalar(colour).colour();
    return colour;
}

}  // namespace

Recolouring readRecolouring(const Node& node) {
    Recolouring recolouring;
    for (const auto& [old, fresh] : node.entries()) {
        // A `~` for the new colour drops the entry, so that the old colour stays.
        if (fresh) recolouring[readColour(old)] = readColour(fresh);
    }
    return recolouring;
}

std::string suffixFor(const Recolouring& recolouring) {
    std::uint64_t hash = 0;
    for (const auto& [old, fresh] : recolouring) hash = hashOf(fresh, hashOf(old, hash));
    return "~" + hex(hash);
}

Pictures::Pictures(const std::vector<std::filesystem::path>& sheets, std::filesystem::path cache, Errors& errors)
    : cache(std::move(cache)), errors(errors) {
    std::vector<std::vector<Drawing>> drawings(sheets.size());
    // Each task writes only its own slot, and the loop below adds in sheet order, so the first of
    // two equal names wins whatever the timing.
    inParallel(sheets.size(), [&](std::size_t i) { drawings[i] = readSheet(sheets[i], errors); });
    std::map<std::string, std::string> fileOfSheet;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const auto [first, isNew] = fileOfSheet.emplace(sheets[i].stem(), sheets[i]);
        if (!isNew) errors.add({sheets[i], 1, "sheet '" + first->first + "' is doubled: see " + first->second});
        for (Drawing& drawing : drawings[i]) {
            if (!items.contains(drawing.name)) add(std::move(drawing));
        }
    }
    renderNew();
}

Pictures::Item& Pictures::add(Drawing drawing) {
    Item& item = items[drawing.name];
    item.raster.picture.name = drawing.name;
    item.drawing = std::move(drawing);
    // `unrendered` and callers keep addresses into `items`, so its elements must not move.
    unrendered.push_back(&item);
    return item;
}

const Picture* Pictures::find(const Node& name) const {
    const auto item = items.find(name.text());
    if (item == items.end()) throw name.error("unknown picture '" + name.text() + "'");
    return &item->second.raster.picture;
}

std::vector<std::string> Pictures::namesOn(const std::string& sheet) const {
    std::vector<std::string> names;
    for (const auto& [name, item] : items) {
        // The dot keeps sheet "ui" from claiming "ui2.ok".
        if (name.starts_with(sheet + ".")) names.push_back(name);
    }
    return names;
}

const Picture* Pictures::recoloured(const Picture& picture, const Recolouring& recolouring) {
    const std::string name = picture.name + suffixFor(recolouring);
    const Picture*& variant = variants[name];
    if (variant) return variant;
    const Item& original = items.at(picture.name);
    Drawing drawing = original.drawing;
    drawing.name = name;
    drawing.svg = withColours(drawing.svg, recolouring);
    // No colour changed, so the original picture is remembered as the variant and nothing is
    // rendered twice.
    if (drawing.svg == original.drawing.svg) return variant = &picture;
    Item& item = add(std::move(drawing));
    // Copied at once, since the variant's own raster comes only with renderNew; new colours do not
    // move the ink.
    item.raster.ink = original.raster.ink;
    return variant = &item.raster.picture;
}

void Pictures::renderNew() {
    std::filesystem::create_directories(cache);
    const std::vector<Item*> due = std::exchange(unrendered, {});
    inParallel(due.size(), [&](std::size_t i) {
        errors.attempt([&] { due[i]->raster = rasterise(due[i]->drawing, cache); });
        // The new raster replaced the name set in `add`, so it is set again.
        due[i]->raster.picture.name = due[i]->drawing.name;
    });
}

}  // namespace wumble::bake
