#include "platform/sdl/decoders.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace wumble::sdl {
namespace {

/// Straight into the device's own layout: converting a backdrop would take as long as decoding it.
Decoders::Band decodeBand(const Content::Bytes& file) {
    Decoders::Band band;
    band.pixels.reset(WebPDecodeBGRA(file.data(), file.size(), nullptr, &band.height));
    return band;
}

/// Tells a loop that sleeps until the next event that a sound is ready to start.
void wakeUp() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

}  // namespace

const bool Decoders::canWait = true;

struct Decoders::Parts {
    void work() {
        for (;;) {
            std::packaged_task<Band()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !urgent.empty() || !usual.empty(); });
                if (stopping) return;
                std::deque<std::packaged_task<Band()>>& next = urgent.empty() ? usual : urgent;
                task = std::move(next.front());
                next.pop_front();
            }
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    /// Guarded by the mutex, as is `stopping`.
    std::deque<std::packaged_task<Band()>> urgent;
    std::deque<std::packaged_task<Band()>> usual;
    bool stopping = false;
    std::vector<std::thread> threads;
};

Decoders::Decoders(int bandDecoders) : parts(std::make_unique<Parts>()) {
    for (int i = 0; i < bandDecoders; ++i) parts->threads.emplace_back([this] { parts->work(); });
}

Decoders::~Decoders() {
    {
        const std::scoped_lock lock(parts->mutex);
        parts->stopping = true;
        parts->urgent.clear();
        parts->usual.clear();
    }
    parts->wake.notify_all();
    for (std::thread& thread : parts->threads) thread.join();
}

std::future<Decoders::Band> Decoders::band(Content::Bytes file, bool urgent) {
    std::packaged_task<Band()> task([file = std::move(file)] { return decodeBand(file); });
    std::future<Band> band = task.get_future();
    {
        const std::scoped_lock lock(parts->mutex);
        (urgent ? parts->urgent : parts->usual).push_back(std::move(task));
    }
    parts->wake.notify_one();
    return band;
}

std::future<Decoders::Sound> Decoders::sound(Content::Bytes file) {
    return std::async(std::launch::async, [file = std::move(file)] {
        Sound sound(Mix_LoadWAV_RW(readerOf(file), SDL_TRUE));
        wakeUp();
        return sound;
    });
}

}  // namespace wumble::sdl
