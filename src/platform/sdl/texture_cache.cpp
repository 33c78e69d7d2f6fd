#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <iostream>
#include <memory>
#include <thread>
#include <utility>

#include "platform/content/budget.h"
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

/// Enough to keep the decoding threads busy while a frame uploads what they have decoded.
constexpr std::size_t decodedAheadBytes = std::size_t{4} << 20;

/// The main thread draws while the others decode: threads on the desktop, workers in the browser.
int decodingThreads() {
    constexpr int most = 6;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, most);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& device, const Content& content)
    : device(device), content(content), decoder(content, decodingThreads(), decodedAheadBytes) {}

template <class Make>
const TextureCache::Image& TextureCache::findOrMake(Key key, Make make) {
    auto entry = images.find(key);
    if (entry == images.end()) {
        entry = images.emplace(std::move(key), make()).first;
        entry->second.bytes += overheadBytes;
        totalBytes += entry->second.bytes;
        frameBytes += entry->second.bytes;
        entry->second.lastFrame = frame;
    }
    markDrawn(entry->second);
    return entry->second;
}

void TextureCache::markDrawn(Image& image) {
    if (image.lastFrame != frame) frameBytes += image.bytes;
    image.lastFrame = frame;
}

bool TextureCache::frameHasRoom(std::size_t bytes) {
    if (frameBytes + bytes <= budget::frameTextureBytes) return true;
    if (!std::exchange(saidFrameIsFull, true)) {
        std::cerr << "A frame would draw from more texture memory than the budget's; some pictures are left out\n";
    }
    return false;
}

void TextureCache::keep(const Picture& picture, float pixelsPerUnit) {
    const int level = levelFor(picture, pixelsPerUnit);
    if (const auto entry = images.find({&picture, level, {}}); entry != images.end()) {
        markDrawn(entry->second);
        return;
    }
    if (picture.levels.empty() || !frameHasRoom(announcedBytes + bytesOf(picture.levels[level]))) return;
    // One whose bands have all come is uploaded as it is drawn, in this frame rather than the next.
    if (!decoder.isFinished(picture.levels[level])) ++missing;
    if (decoder.announce(picture, picture.levels[level])) announcedBytes += bytesOf(picture.levels[level]);
}

const TextureCache::Image& TextureCache::picture(const Picture& picture, float pixelsPerUnit) {
    const int level = levelFor(picture, pixelsPerUnit);
    static const Image none;
    const bool isThere = picture.levels.empty() || images.contains({&picture, level, {}});
    if (!isThere && !frameHasRoom(bytesOf(picture.levels[level]))) return none;
    if (!Decoders::canWait && !isThere && !decoder.isFinished(picture.levels[level])) {
        // Drawn before it was announced: it shows once it has come.
        keep(picture, pixelsPerUnit);
        return none;
    }
    return findOrMake({&picture, level, {}}, [&] {
        if (picture.levels.empty()) return Image{};
        const PictureLevel& size = picture.levels[level];
        return upload({&picture, &size, decoder.take(picture, size)});
    });
}

const TextureCache::Image& TextureCache::lettering(const TextField& field, const std::string& text,
                                                   float pixelsPerUnit) {
    // Where a unit's stances, each in range, have together grown beyond all numbers, nothing can be set.
    static const Image none;
    if (std::isnan(pixelsPerUnit)) return none;
    const float octaves = std::log2(std::clamp(pixelsPerUnit, leastTextScale, mostTextScale));
    const float step = std::ceil(octaves * textStepsPerOctave - 0.01F);
    Key key{&field, static_cast<int>(step), text};
    // Lettering is measured once it is set, so a frame may go over by one.
    if (!images.contains(key) && !frameHasRoom(0)) return none;
    return findOrMake(std::move(key), [&] {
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

/// A texture is made with all its pixels in one upload. Filled band by band, it would first be cleared unseen by a
/// browser, which cannot know that the bands will cover it, and Firefox warns of each such clear.
TextureCache::Image TextureCache::upload(PictureDecoder::Decoded decoded) {
    const PictureLevel& level = *decoded.level;
    Image image{Texture(SDL_CreateTexture(&device, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, level.textureWidth,
                                          level.textureHeight)),
                decoded.picture->box, bytesOf(level), &level};
    const auto cannotShow = [&] {
        image.texture.reset();
        std::cerr << "Cannot show the picture " << decoded.picture->name << '\n';
        return std::move(image);
    };
    if (!image.texture) return cannotShow();

    // A single band is the whole texture already; several are copied one beneath the other as they come.
    const std::size_t rowBytes = std::size_t{4} * level.textureWidth;
    PictureDecoder::Band only;
    std::unique_ptr<std::uint8_t[]> whole;
    const void* pixels = nullptr;
    if (decoded.bands.size() == 1) {
        only = decoded.bands.front().get();
        if (only.height != level.textureHeight) return cannotShow();
        pixels = only.pixels.get();
    } else {
        whole.reset(new std::uint8_t[bytesOf(level)]);  // Left unset: the bands fill it whole.
        int rows = 0;
        for (std::future<PictureDecoder::Band>& coming : decoded.bands) {
            const PictureDecoder::Band band = coming.get();
            if (!band.pixels || band.height < 0 || band.height > level.textureHeight - rows) return cannotShow();
            std::memcpy(whole.get() + static_cast<std::size_t>(rows) * rowBytes, band.pixels.get(),
                        static_cast<std::size_t>(band.height) * rowBytes);
            rows += band.height;
        }
        if (rows != level.textureHeight) return cannotShow();
        pixels = whole.get();
    }
    if (!pixels || SDL_UpdateTexture(image.texture.get(), nullptr, pixels, static_cast<int>(rowBytes)) != 0) {
        return cannotShow();
    }
    SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeLinear);
    return image;
}

void TextureCache::endFrame() {
    // The frame announced them, so room has been made for them. Kept, they are never decoded twice.
    for (PictureDecoder::Decoded& decoded : decoder.takeFinished()) {
        if (!frameHasRoom(bytesOf(*decoded.level))) continue;
        const Picture& picture = *decoded.picture;
        const auto level = static_cast<int>(decoded.level - picture.levels.data());
        findOrMake({&picture, level, {}}, [&] { return upload(std::move(decoded)); });
    }
    decoder.forgetAnnounced();
    makeRoom(0);
    missing = 0;
    frameBytes = 0;
    ++frame;
}

bool TextureCache::prepareAnnounced() {
    const std::size_t bytes = std::exchange(announcedBytes, 0);
    makeRoom(bytes);
    decoder.decodeAhead();
    return bytes > 0;
}

void TextureCache::makeRoom(std::size_t bytes) {
    while (!images.empty() && totalBytes + bytes > budgetBytes) {
        const auto oldest = std::min_element(images.begin(), images.end(), [](auto& one, auto& two) {
            return one.second.lastFrame < two.second.lastFrame;
        });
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
