// The program of the browser's decoding workers: it turns a picture's band into pixels and an Ogg sound into a WAVE
// file that the mixer takes as it is. It shares nothing with the game: each call gets a copy of its file.

#include <emscripten.h>
#include <vorbis/vorbisfile.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Memory {
    const char* data;
    std::size_t size;
    std::size_t position = 0;
};

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* from) {
    auto& memory = *static_cast<Memory*>(from);
    const std::size_t bytes = std::min(size * count, memory.size - memory.position);
    std::memcpy(out, memory.data + memory.position, bytes);
    memory.position += bytes;
    return size == 0 ? 0 : bytes / size;
}

template <class T>
void append(std::vector<char>& out, T value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

/// A RIFF header for 16-bit samples.
std::vector<char> waveHeader(int channels, long rate, std::uint32_t dataBytes) {
    std::vector<char> out;
    const auto text = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    text("RIFF");
    append<std::uint32_t>(out, 36 + dataBytes);
    text("WAVE");
    text("fmt ");
    append<std::uint32_t>(out, 16);
    append<std::uint16_t>(out, 1);
    append<std::uint16_t>(out, static_cast<std::uint16_t>(channels));
    append<std::uint32_t>(out, static_cast<std::uint32_t>(rate));
    append<std::uint32_t>(out, static_cast<std::uint32_t>(rate * channels * 2));
    append<std::uint16_t>(out, static_cast<std::uint16_t>(channels * 2));
    append<std::uint16_t>(out, 16);
    text("data");
    append<std::uint32_t>(out, dataBytes);
    return out;
}

}  // namespace

extern "C" {

/// Answers with the band's width and height, then its pixels, premultiplied as they are stored, in the order blue,
/// green, red, alpha; or with nothing.
EMSCRIPTEN_KEEPALIVE void decodeBand(char* data, int size) {
    int width = 0;
    int height = 0;
    std::uint8_t* pixels = WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(data), size, &width, &height);
    if (!pixels) {
        emscripten_worker_respond(nullptr, 0);
        return;
    }
    std::vector<char> reply;
    append<std::int32_t>(reply, width);
    append<std::int32_t>(reply, height);
    reply.insert(reply.end(), pixels, pixels + std::size_t{4} * width * height);
    WebPFree(pixels);
    emscripten_worker_respond(reply.data(), static_cast<int>(reply.size()));
}

/// Answers with a WAVE file of the sound, or with nothing.
EMSCRIPTEN_KEEPALIVE void decodeSound(char* data, int size) {
    Memory memory{data, static_cast<std::size_t>(size)};
    OggVorbis_File file;
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        emscripten_worker_respond(nullptr, 0);
        return;
    }
    const vorbis_info* info = ov_info(&file, -1);
    std::vector<char> samples;
    char buffer[16384];
    int section = 0;
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        samples.insert(samples.end(), buffer, buffer + got);
    }
    std::vector<char> reply = waveHeader(info->channels, info->rate, static_cast<std::uint32_t>(samples.size()));
    reply.insert(reply.end(), samples.begin(), samples.end());
    ov_clear(&file);
    emscripten_worker_respond(reply.data(), static_cast<int>(reply.size()));
}
}
