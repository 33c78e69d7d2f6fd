#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/errors.h"
#include "platform/display/geometry.h"

namespace wumble::bake {

/// One picture cut out of its sheet.
struct Drawing {
    std::string name;
    std::string file;
    int line = 0;
    std::string svg;  ///< A document of its own, with only what the picture uses. It begins "<svg" and has no size.
    float detail = 1;
    std::optional<Rect> clip;
};

std::vector<Drawing> readSheet(const std::filesystem::path& file, Errors& errors);

}  // namespace wumble::bake
