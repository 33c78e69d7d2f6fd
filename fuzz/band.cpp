// The bands of one picture level, as the game decodes them and uploads them into the level's texture.

#include <cstddef>
#include <cstdint>

#include "fuzz/support/device.h"
#include "fuzz/support/inputs.h"
#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "platform/sdl/texture_cache.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

/// A unit whose one class shows one picture of one level: the texture given, no patches.
std::string unitOf(const fuzz::Bands& bands) {
    PictureLevel level{bands.width, bands.height, {}, bands.width, bands.height};
    std::map<std::string, std::string> files;
    for (const std::string& band : bands.files) {
        level.bands.push_back("levels/" + std::to_string(level.bands.size()));
        files[level.bands.back()] = band;
    }
    const Picture picture{"band", {0, 0, 100, 100}, {}, {level}, {}};
    const Placement placement{.content = &picture};
    const ClipDefinition clip{.name = "Band", .placements = {placement}};
    files[unit::pictureFile(picture.name)] = unit::pack(unit::encode(picture));
    files[unit::clipFile(clip.name)] = unit::pack(unit::encode(clip, [](const auto&) { return 0; }));
    files[unit::stancesFile] = std::string(sizeof(Stance), '\0');
    files[unit::indexFile] = unit::pack({{"frameRate", 30},
                                         {"classes", {{"Band", 1}}},
                                         {"templates", nlohmann::json::object()},
                                         {"sounds", nlohmann::json::object()}});
    return unitFile(files);
}

}  // namespace
}  // namespace wumble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wumble;
    static const TemporaryFolder folder;
    static SDL_Renderer& device = fuzz::softwareDevice(16, 16);
    folder.write("shell.unit", unitOf(fuzz::bandsOf({data, size})));
    Content content(folder.path);
    // Bands that do not make up the level's texture, or a texture larger than any device takes.
    if (!content.load("shell")) return 0;
    const ClipDefinition* clip = content.find("Band");
    if (!clip) std::abort();  // Every class of a unit that loads can be read.
    const Picture& picture = *std::get<const Picture*>(clip->placements.front().content);
    sdl::TextureCache cache(device, content);
    cache.keep(picture, 1);
    cache.prepareAnnounced();
    cache.picture(picture, 1);
    cache.endFrame();
    return 0;
}
