#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/sheet.h"
#include "platform/display/definitions.h"

namespace wumble::bake {

/// A drawing turned into pixels.
struct Raster {
    Picture picture;  ///< Its name is left empty, and the files of its levels are named after their content.
    Rect ink;         ///< The picture's box without its transparent border.
    std::map<std::string, std::string> images;  ///< The bands of all levels, by their files.
};

/// Takes the raster from the folder `cache` if it is there, else makes it and leaves it there.
Raster rasterise(const Drawing& drawing, const std::filesystem::path& cache);

}  // namespace wumble::bake
