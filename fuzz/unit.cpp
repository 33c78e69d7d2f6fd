// A unit file as the game opens and draws it: its classes are made, played and tapped, and their pictures decoded,
// uploaded and cut into meshes, upright and turned, as the renderer does. That renders on the graphics device, which
// takes a tenth of a second to open: here a software device stands in for it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "fuzz/support/device.h"
#include "platform/content/archive.h"
#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "platform/display/stage.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/texture_cache.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

/// Enough to reach every kind of child, few enough to keep each run short.
constexpr std::size_t mostClasses = 6;
constexpr int pixelsWide = 160;
constexpr int pixelsHigh = 96;

/// Of a unit that has loaded, and so has an index that holds.
std::vector<std::string> classesOf(const std::filesystem::path& file) {
    std::vector<std::string> names;
    const auto archive = Archive::open(file);
    for (const auto& [name, frames] : unit::decodeIndex(unit::parse(archive->read(unit::indexFile))).classes) {
        if (names.size() == mostClasses) break;
        names.push_back(name);
    }
    return names;
}

float largestScale(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

class Painter {
public:
    Painter(SDL_Renderer& device, const Content& content) : device(device), cache(device, content) {}

    void draw(const DrawList& list, float degrees) {
        const float scale = pixelsWide / viewWidth;
        const Point middle{pixelsWide / 2.0F, pixelsHigh / 2.0F};
        const Matrix toPixels =
            Matrix::placed(middle, {scale, scale}, degrees) * Matrix::placed({-viewWidth / 2, -viewHeight / 2});
        for (const draw::Command& command : list) {
            if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
                cache.keep(*sprite->picture, largestScale(toPixels * sprite->matrix));
            }
        }
        cache.prepareAnnounced();
        for (const draw::Command& command : list) {
            if (const auto* sprite = std::get_if<draw::Sprite>(&command)) draw(*sprite, toPixels * sprite->matrix);
            if (const auto* text = std::get_if<draw::Text>(&command)) {
                cache.lettering(*text->field, text->text, largestScale(toPixels * text->matrix));
            }
        }
        cache.endFrame();
    }

private:
    void draw(const draw::Sprite& sprite, const Matrix& matrix) {
        const sdl::TextureCache::Image& image = cache.picture(*sprite.picture, largestScale(matrix));
        if (!image.texture || image.level->patches.empty()) return;
        const Rect& box = image.box;
        const Matrix toBox =
            Matrix::placed({box.x, box.y}, {box.width / image.level->width, box.height / image.level->height});
        mesh.build(*image.level, matrix * toBox, sprite.alpha, {{0, 0, pixelsWide, pixelsHigh}});
        SDL_RenderGeometry(&device, image.texture.get(), mesh.textured.data(), static_cast<int>(mesh.textured.size()),
                           nullptr, 0);
    }

    SDL_Renderer& device;
    sdl::TextureCache cache;
    sdl::PatchMesh mesh;
};

void play(Content& content, const std::vector<std::string>& classes, SDL_Renderer& device) {
    Stage stage(content, 1);
    stage.handle([&] {
        for (const std::string& name : classes) stage.root().addNew(name);
    });
    Painter painter(device, content);
    DrawList list;
    for (int tick = 0; tick < 2; ++tick) {
        stage.advanceOneTick();
        stage.pointerDown(viewRect.centre());
        stage.pointerUp(viewRect.centre());
        stage.draw(list);
        painter.draw(list, 0);
        painter.draw(list, 30);
    }
}

/// The typeface comes in a unit of its own, so that fuzzing spends no time on it.
void writeTypeface(const TemporaryFolder& folder) {
    std::ostringstream font;
    font << std::ifstream(WUMBLE_FONT_FILE, std::ios::binary).rdbuf();
    const std::string index = unit::pack({{"frameRate", 30},
                                          {"classes", nlohmann::json::object()},
                                          {"templates", nlohmann::json::object()},
                                          {"sounds", nlohmann::json::object()}});
    folder.write("font.unit", unitFile({{unit::fontFile, font.str()}, {unit::indexFile, index}}));
}

}  // namespace
}  // namespace wumble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wumble;
    static const TemporaryFolder folder;
    static const bool written = (writeTypeface(folder), true);
    static SDL_Renderer& device = fuzz::softwareDevice(pixelsWide, pixelsHigh);
    folder.write("shell.unit", sealed({reinterpret_cast<const char*>(data), size}));
    Content content(folder.path);
    if (written && content.load("font") && content.load("shell")) {
        play(content, classesOf(folder.path / "shell.unit"), device);
    }
    return 0;
}
