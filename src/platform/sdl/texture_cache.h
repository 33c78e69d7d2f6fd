#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/handles.h"
#include "platform/sdl/typesetter.h"

namespace wumble {
class Content;
}

namespace wumble::sdl {

/// Pictures and lettering on the graphics device: uploaded when first drawn, dropped when memory gets short.
class TextureCache {
public:
    struct Image {
        Texture texture;  ///< Premultiplied; null when it cannot be read.
        Rect box;
        std::size_t bytes = 0;
        const PictureLevel* level = nullptr;  ///< Null for lettering.
        std::uint64_t lastFrame = 0;
    };

    TextureCache(SDL_Renderer& device, const Content& content) : device(device), content(content) {}

    /// Announces that this frame will draw the picture, so that it is kept, or room is made for it.
    void keep(const Picture& picture, float pixelsPerUnit);
    /// For all announced pictures at once, so that a new scene finds the old one's memory free. Returns whether
    /// any is missing.
    bool makeRoomForAnnounced();
    const Image& picture(const Picture& picture, float pixelsPerUnit);
    const Image& lettering(const TextField& field, const std::string& text, float pixelsPerUnit);

    /// Drops what was drawn longest ago until the budget is kept. What this frame drew always stays.
    void endFrame();
    void clear();

private:
    /// The picture or field, which of its sizes, and the text.
    using Key = std::tuple<const void*, int, std::string>;

    template <class Make>
    const Image& findOrMake(Key key, Make make);
    /// Drops what was drawn longest ago, but nothing of this frame.
    void makeRoom(std::size_t bytes);
    Image upload(const Surface& pixels, const Rect& box);

    SDL_Renderer& device;
    const Content& content;
    std::optional<Typesetter> typesetter;
    std::map<Key, Image> images;
    std::set<const PictureLevel*> awaited;  ///< Announced in this frame, and not yet there.
    std::size_t totalBytes = 0;
    std::uint64_t frame = 0;
};

}  // namespace wumble::sdl
