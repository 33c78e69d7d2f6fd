// The browser's decoders: workers that run a small program of their own (worker/decoder.cpp). Each is sent a copy of
// a file and sends back a copy of what it made, which arrives between two frames. The page starts them before the
// game's program (start.js), so that theirs has loaded by the time the first pictures are asked for.

#include "platform/sdl/decoders.h"

#include <emscripten.h>

#include <cstring>
#include <deque>
#include <optional>
#include <vector>

namespace wumble::sdl {
namespace {

using Received = void (*)(char* data, int size, void* to);

// A call is the name of one of the worker's functions and a copy of the file; the answer comes in the same form, as
// the worker's side of Emscripten's worker calls has them. Each worker has one call at a time.
// clang-format off
EM_JS(int, takeWorker, (), {
    const workers = Module.decoders = Module.decoders || [];
    return workers.push(wumblePage.takeDecoder()) - 1;
});
EM_JS(void, callWorker, (int worker, const char* name, const char* data, int size, Received received, void* to), {
    const decoder = Module.decoders[worker];
    decoder.onmessage = ({data: {data: answer}}) => {
        const length = answer ? answer.length : 0;
        const copy = length ? _malloc(length) : 0;
        if (copy) HEAPU8.set(answer, copy);
        wasmTable.get(received)(copy, copy ? length : 0, to);
        _free(copy);
    };
    const file = HEAPU8.slice(data, data + size);
    decoder.postMessage({funcName: UTF8ToString(name), callbackId: 0, data: file}, [file.buffer]);
});
EM_JS(void, endWorker, (int worker), { Module.decoders[worker].terminate(); });
// clang-format on

}  // namespace

const bool Decoders::canWait = false;

struct Decoders::Parts {
    struct Job {
        Content::Bytes file;
        std::optional<std::promise<Band>> band;
        std::optional<std::promise<Sound>> sound;
    };
    /// One job at a time each, so that an urgent band need not wait behind others already sent.
    struct Worker {
        Parts* parts = nullptr;
        int handle = 0;
        std::optional<Job> job;
    };

    void send() {
        for (Worker& worker : bandWorkers) send(worker, !urgent.empty() ? urgent : usual);
        if (soundWorker) send(*soundWorker, sounds);
    }

    void send(Worker& worker, std::deque<Job>& from) {
        if (worker.job || from.empty()) return;
        worker.job = std::move(from.front());
        from.pop_front();
        Content::Bytes& file = worker.job->file;
        callWorker(worker.handle, worker.job->band ? "decodeBand" : "decodeSound",
                   reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size()), &Parts::received,
                   &worker);
    }

    Worker makeWorker() { return {this, takeWorker(), std::nullopt}; }

    /// A band comes as its width and height, then its pixels; a sound as a WAVE file. Nothing comes for a file that
    /// cannot be decoded.
    static void received(char* data, int size, void* to) {
        Worker& worker = *static_cast<Worker*>(to);
        Job job = std::move(*worker.job);
        worker.job.reset();
        if (job.band) {
            Band band;
            constexpr int header = 2 * sizeof(std::int32_t);
            if (size > header) {
                std::memcpy(&band.height, data + sizeof(std::int32_t), sizeof(std::int32_t));
                band.pixels.reset(WebPMalloc(size - header));
                if (band.pixels) std::memcpy(band.pixels.get(), data + header, size - header);
            }
            job.band->set_value(std::move(band));
        } else {
            job.sound->set_value(Sound(size > 0 ? Mix_LoadWAV_RW(SDL_RWFromConstMem(data, size), SDL_TRUE) : nullptr));
        }
        worker.parts->send();
    }

    std::vector<Worker> bandWorkers;
    /// Made when the first sound is asked for. Apart from the others, so that a voice never waits behind the bands of
    /// a new screen.
    std::optional<Worker> soundWorker;
    std::deque<Job> urgent;
    std::deque<Job> usual;
    std::deque<Job> sounds;
};

Decoders::Decoders(int bandDecoders) : parts(std::make_unique<Parts>()) {
    parts->bandWorkers.reserve(bandDecoders);
    for (int i = 0; i < bandDecoders; ++i) parts->bandWorkers.push_back(parts->makeWorker());
}

Decoders::~Decoders() {
    for (const Parts::Worker& worker : parts->bandWorkers) endWorker(worker.handle);
    if (parts->soundWorker) endWorker(parts->soundWorker->handle);
}

std::future<Decoders::Band> Decoders::band(Content::Bytes file, bool urgent) {
    Parts::Job job{std::move(file), std::promise<Band>(), std::nullopt};
    std::future<Band> band = job.band->get_future();
    (urgent ? parts->urgent : parts->usual).push_back(std::move(job));
    parts->send();
    return band;
}

std::future<Decoders::Sound> Decoders::sound(Content::Bytes file) {
    Parts::Job job{std::move(file), std::nullopt, std::promise<Sound>()};
    std::future<Sound> sound = job.sound->get_future();
    if (!parts->soundWorker) parts->soundWorker = parts->makeWorker();
    parts->sounds.push_back(std::move(job));
    parts->send();
    return sound;
}

}  // namespace wumble::sdl
