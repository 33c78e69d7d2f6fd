#include "platform/sdl/texture_cache.h"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <iostream>
#include <utility>

#include "platform/content/content.h"

namespace wumble::sdl {
namespace {

/// Room for one stage on a dense display; what earlier stages showed gives way.
constexpr std::size_t budgetBytes = std::size_t{20} << 20;
/// Even an image without pixels costs something, or a counter's past texts would pile up.
constexpr std::size_t overheadBytes = 4096;

/// Text is set at this many sizes for each doubling, so that a growing caption is not set anew on every frame.
constexpr float textStepsPerOctave = 4;
constexpr float leastTextScale = 0.125F;
constexpr float mostTextScale = 8;

/// The smallest level that need not be enlarged noticeably.
int levelFor(const Picture& picture, float pixelsPerUnit) {
    const float wanted = picture.box.width * pixelsPerUnit * 0.95F;
    int level = 0;
    while (level + 1 < std::ssize(picture.levels) && static_cast<float>(picture.levels[level + 1].width) >= wanted) {
        ++level;
    }
    return level;
}

std::size_t bytesOf(const PictureLevel& level) {
    return std::size_t{4} * level.textureWidth * level.textureHeight;
}

struct Band {
    Handle<void, WebPFree> pixels;
    int height = 0;
};

/// Straight into the device's own layout: converting a backdrop would take as long as decoding it.
Band decodeBand(const Content::Bytes& file) {
    Band band;
    band.pixels.reset(WebPDecodeBGRA(file.data(), file.size(), nullptr, &band.height));
    return band;
}

/// While one band is uploaded, other threads decode the next few.
Texture decode(SDL_Renderer& device, const Content& content, const PictureLevel& level) {
    constexpr std::size_t bandsAtOnce = 4;
    Texture texture(SDL_CreateTexture(&device, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, level.textureWidth,
                                      level.textureHeight));
    if (!texture) return {};
    std::deque<std::future<Band>> ahead;
    auto unread = level.bands.begin();
    for (SDL_Rect place{0, 0, level.textureWidth, 0}; unread != level.bands.end() || !ahead.empty();
         place.y += place.h) {
        for (; unread != level.bands.end() && ahead.size() < bandsAtOnce; ++unread) {
            const auto thread = ahead.empty() ? std::launch::deferred : std::launch::async | std::launch::deferred;
            ahead.push_back(std::async(thread, decodeBand, content.read(*unread)));
        }
        const Band band = ahead.front().get();
        ahead.pop_front();
        place.h = band.height;
        if (!band.pixels || SDL_UpdateTexture(texture.get(), &place, band.pixels.get(), 4 * place.w) != 0) return {};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

template <class Make>
const TextureCache::Image& TextureCache::findOrMake(Key key, Make make) {
    auto entry = images.find(key);
    if (entry == images.end()) {
        entry = images.emplace(std::move(key), make()).first;
        entry->second.bytes += overheadBytes;
        totalBytes += entry->second.bytes;
    }
    entry->second.lastFrame = frame;
    return entry->second;
}

void TextureCache::keep(const Picture& picture, float pixelsPerUnit) {
    const int level = levelFor(picture, pixelsPerUnit);
    if (const auto entry = images.find({&picture, level, {}}); entry != images.end()) {
        entry->second.lastFrame = frame;
    } else if (!picture.levels.empty()) {
        awaited.insert(&picture.levels[level]);
    }
}

const TextureCache::Image& TextureCache::picture(const Picture& picture, float pixelsPerUnit) {
    const int level = levelFor(picture, pixelsPerUnit);
    return findOrMake({&picture, level, {}}, [&] {
        if (picture.levels.empty()) return Image{};
        const PictureLevel& size = picture.levels[level];
        Image image{decode(device, content, size), picture.box, bytesOf(size), &size};
        if (!image.texture) std::cerr << "Cannot show the picture " << picture.name << '\n';
        return image;
    });
}

const TextureCache::Image& TextureCache::lettering(const TextField& field, const std::string& text,
                                                   float pixelsPerUnit) {
    const float octaves = std::log2(std::clamp(pixelsPerUnit, leastTextScale, mostTextScale));
    const float step = std::ceil(octaves * textStepsPerOctave - 0.01F);
    return findOrMake({&field, static_cast<int>(step), text}, [&] {
        if (!typesetter) typesetter.emplace(content.readFont());
        const auto lettering = typesetter->set(field, text, std::exp2(step / textStepsPerOctave));
        return upload(lettering.pixels, lettering.box);
    });
}

TextureCache::Image TextureCache::upload(const Surface& pixels, const Rect& box) {
    if (!pixels) return {};
    Texture texture(SDL_CreateTextureFromSurface(&device, pixels.get()));
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), box, std::size_t{4} * pixels->w * pixels->h};
}

void TextureCache::endFrame() {
    makeRoom(0);
    ++frame;
}

bool TextureCache::makeRoomForAnnounced() {
    std::size_t bytes = 0;
    for (const PictureLevel* level : std::exchange(awaited, {})) bytes += bytesOf(*level);
    makeRoom(bytes);
    return bytes > 0;
}

void TextureCache::makeRoom(std::size_t bytes) {
    while (!images.empty() && totalBytes + bytes > budgetBytes) {
        const auto oldest = std::ranges::min_element(images, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame) break;
        totalBytes -= oldest->second.bytes;
        images.erase(oldest);
    }
}

void TextureCache::clear() {
    images.clear();
    totalBytes = 0;
}

}  // namespace wumble::sdl
