/*
 * Hashes, hex digits, whole-file reads and writes, and a parallel loop; they stand alone, but for
 * `replaceFile`, which names its draft with `hex`.
 */
#include "bake/support.h"

#include <xxhash.h>

#include <atomic>
#include <fstream>
#include <future>
#include <random>
#include <thread>
#include <vector>

namespace wumble::bake {

std::uint64_t hashOf(std::string_view bytes, std::uint64_t seed) {
    return XXH3_64bits_withSeed(bytes.data(), bytes.size(), seed);
}

std::string hex(std::uint64_t value) {
    std::string digits(16, '0');
    for (auto digit = digits.rbegin(); value != 0; value /= 16) *digit++ = "0123456789abcdef"[value % 16];
    return digits;
}

std::string readFile(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    // The draft lies in the same directory, as a rename does not cross file systems, and its
    // random ending keeps parallel writers apart.
    const std::string draft = file.string() + "." + hex(std::random_device{}());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a full disk shows up in the test below.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // A throw ends only its own worker. The others work through the remaining indexes before the
    // exception leaves, as futures from `std::async` wait when destroyed.
    for (auto& worker : workers) worker.get();
}

}  // namespace wumble::bake
