#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/sdl/handles.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/typesetter.h"

namespace wumble {
class Content;
}

namespace wumble::sdl {

/// Pictures and lettering on the graphics device: uploaded when first drawn, dropped when memory gets short. The
/// pictures that a frame announces are decoded ahead, side by side, while the frame draws what it has.
class TextureCache {
public:
    struct Image {
        Texture texture;  ///< Premultiplied; null when it cannot be read.
        Rect box;
        std::size_t bytes = 0;
        const PictureLevel* level = nullptr;  ///< Null for lettering.
        std::uint64_t lastFrame = 0;
    };

    TextureCache(SDL_Renderer& device, const Content& content);

    /// Announces that this frame will draw the picture, so that it is kept, or room is made for it and it is decoded.
    void keep(const Picture& picture, float pixelsPerUnit);
    /// Makes room for all announced pictures at once, so that a new scene finds the old one's memory free, and begins
    /// to decode them. Returns whether any is missing.
    bool prepareAnnounced();
    /// Whether a picture announced in this frame is not there yet, nor decoded to be uploaded as it is drawn.
    bool lacksPictures() const { return missing > 0; }
    const Image& picture(const Picture& picture, float pixelsPerUnit);
    const Image& lettering(const TextField& field, const std::string& text, float pixelsPerUnit);

    /// Uploads what was decoded ahead and not drawn, and drops what was drawn longest ago until the budget is kept.
    /// What this frame drew, or decoded for it, always stays.
    void endFrame();
    void clear();

private:
    /// The picture or field, which of its sizes, and the text.
    using Key = std::tuple<const void*, int, std::string>;

    template <class Make>
    const Image& findOrMake(Key key, Make make);
    /// Counts the image as drawn in this frame.
    void markDrawn(Image& image);
    /// Whether this frame may draw from `bytes` more texture memory: beyond its budget, pictures are left out.
    bool frameHasRoom(std::size_t bytes);
    /// Drops what was drawn longest ago, but nothing of this frame.
    void makeRoom(std::size_t bytes);
    Image upload(const Surface& pixels, const Rect& box);
    Image upload(PictureDecoder::Decoded decoded);

    SDL_Renderer& device;
    const Content& content;
    std::optional<Typesetter> typesetter;
    std::map<Key, Image> images;
    PictureDecoder decoder;
    std::size_t announcedBytes = 0;  ///< Of the pictures announced in this frame that are not there.
    int missing = 0;                 ///< Pictures announced in this frame that are not there.
    std::size_t totalBytes = 0;
    std::size_t frameBytes = 0;  ///< Of the images that this frame draws.
    bool saidFrameIsFull = false;
    std::uint64_t frame = 0;
};

}  // namespace wumble::sdl
