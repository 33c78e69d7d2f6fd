#include "platform/sdl/picture_decoder.h"

#include <algorithm>
#include <ranges>

#include "platform/content/content.h"

namespace wumble::sdl {
namespace {

std::size_t bytesOf(const PictureLevel& level) {
    return std::size_t{4} * level.textureWidth * level.textureHeight;
}

/// Runs on one of the decoding threads. Straight into the device's own layout: converting a backdrop would take as
/// long as decoding it.
PictureDecoder::Band decodeBand(const Content::Bytes& file) {
    PictureDecoder::Band band;
    band.pixels.reset(WebPDecodeBGRA(file.data(), file.size(), nullptr, &band.height));
    return band;
}

bool isReady(const std::future<PictureDecoder::Band>& band) {
    return band.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PictureDecoder::PictureDecoder(const Content& content, int threads, std::size_t aheadBytes)
    : content(content), aheadBytes(aheadBytes) {
    for (int i = 0; i < threads; ++i) this->threads.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        tasks.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

bool PictureDecoder::announce(const Picture& picture, const PictureLevel& level) {
    const auto isLevel = [&](const Announced& each) { return each.second == &level; };
    if (begun.contains(&level) || std::ranges::any_of(announced, isLevel)) return false;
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
        if (std::ranges::all_of(entry->second.decoded.bands, isReady)) {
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

void PictureDecoder::begin(const Announced& announcement, bool first) {
    const auto [picture, level] = announcement;
    std::vector<std::packaged_task<Band()>> work;
    Begun& entry = begun[level];
    entry.decoded = {picture, level, {}};
    for (const std::string& file : level->bands) {
        // Reading stays on this thread, which alone may load units meanwhile.
        work.emplace_back([file = content.read(file)] { return decodeBand(file); });
        entry.decoded.bands.push_back(work.back().get_future());
    }
    entry.bytes = bytesOf(*level);
    begunBytes += entry.bytes;
    {
        const std::scoped_lock lock(mutex);
        if (first) {
            tasks.insert(tasks.begin(), std::make_move_iterator(work.begin()), std::make_move_iterator(work.end()));
        } else {
            std::ranges::move(work, std::back_inserter(tasks));
        }
    }
    wake.notify_all();
}

void PictureDecoder::work() {
    for (;;) {
        std::packaged_task<Band()> task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (stopping) return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        task();
    }
}

}  // namespace wumble::sdl
