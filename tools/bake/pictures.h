#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/node.h"
#include "bake/raster.h"

namespace wumble::bake {

/// Old colours to new ones, all as lower-case "#rrggbb".
using Recolouring = std::map<std::string, std::string>;

Recolouring readRecolouring(const Node& node);
std::string suffixFor(const Recolouring& recolouring);

/// The pictures of all sheets, and the recoloured ones that clips ask for.
class Pictures {
public:
    Pictures(const std::vector<std::filesystem::path>& sheets, std::filesystem::path cache, Errors& errors);

    const Picture* find(const Node& name) const;
    std::vector<std::string> namesOn(const std::string& sheet) const;
    /// The picture itself if it has none of the colours. A new one has no pixels until `renderNew`.
    const Picture* recoloured(const Picture& picture, const Recolouring& recolouring);
    void renderNew();

    const Raster& rasterOf(const Picture& picture) const { return items.at(picture.name).raster; }

private:
    struct Item {
        Drawing drawing;
        Raster raster;
    };

    Item& add(Drawing drawing);

    std::filesystem::path cache;
    Errors& errors;
    std::map<std::string, Item> items;
    std::vector<Item*> unrendered;
    std::unordered_map<std::string, const Picture*> variants;
};

}  // namespace wumble::bake
