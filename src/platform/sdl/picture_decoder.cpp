#include "platform/sdl/picture_decoder.h"

#include <algorithm>
#include <ranges>

#include "platform/content/content.h"
#include "platform/content/unit_format.h"
#include "platform/display/ranges.h"

namespace wumble::sdl {
namespace {

std::size_t bytesOf(const PictureLevel& level) {
    return std::size_t{4} * level.textureWidth * level.textureHeight;
}

bool isReady(const std::future<PictureDecoder::Band>& band) {
    return band.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PictureDecoder::PictureDecoder(const Content& content, int decoders, std::size_t aheadBytes)
    : content(content), aheadBytes(aheadBytes), decoders(decoders) {}

bool PictureDecoder::announce(const Picture& picture, const PictureLevel& level) {
    const auto isLevel = [&](const Announced& each) { return each.second == &level; };
    if (begun.contains(&level) || ranges::any_of(announced, isLevel)) return false;
    announced.emplace_back(&picture, &level);
    return true;
}

void PictureDecoder::decodeAhead() {
    // One level is always begun, however large, so that the threads are never idle while drawing waits.
    while (!announced.empty() && (begunBytes == 0 || begunBytes + bytesOf(*announced.front().second) <= aheadBytes)) {
        begin(announced.front(), false);
        announced.pop_front();
    }
}

PictureDecoder::Bands PictureDecoder::take(const Picture& picture, const PictureLevel& level) {
    if (!begun.contains(&level)) {
        std::erase_if(announced, [&](const Announced& each) { return each.second == &level; });
        begin({&picture, &level}, true);
    }
    const auto entry = begun.find(&level);
    Bands bands = std::move(entry->second.decoded.bands);
    begunBytes -= entry->second.bytes;
    begun.erase(entry);
    decodeAhead();
    return bands;
}

std::vector<PictureDecoder::Decoded> PictureDecoder::takeFinished() {
    std::vector<Decoded> finished;
    for (auto entry = begun.begin(); entry != begun.end();) {
        if (ranges::all_of(entry->second.decoded.bands, isReady)) {
            begunBytes -= entry->second.bytes;
            finished.push_back(std::move(entry->second.decoded));
            entry = begun.erase(entry);
        } else {
            ++entry;
        }
    }
    return finished;
}

void PictureDecoder::forgetAnnounced() {
    announced.clear();
}

bool PictureDecoder::isFinished(const PictureLevel& level) const {
    const auto entry = begun.find(&level);
    return entry != begun.end() && ranges::all_of(entry->second.decoded.bands, isReady);
}

void PictureDecoder::begin(const Announced& announcement, bool first) {
    const auto [picture, level] = announcement;
    Begun& entry = begun[level];
    entry.decoded = {picture, level, {}};
    // Reading stays on this thread, which alone may load units meanwhile.
    std::vector<Content::Bytes> files;
    for (const std::string& file : level->bands) files.push_back(content.read(file));
    // Checked when the unit was loaded, unless they lie in a unit loaded after it. Bands that do not fit come out
    // without pixels, and the picture is not shown.
    if (!unit::bandsFit(*level, files)) {
        for (Content::Bytes& file : files) file.clear();
    }
    for (Content::Bytes& file : files) entry.decoded.bands.push_back(decoders.band(std::move(file), first));
    entry.bytes = bytesOf(*level);
    begunBytes += entry.bytes;
}

}  // namespace wumble::sdl
