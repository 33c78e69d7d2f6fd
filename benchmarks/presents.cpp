// Counts the frames that a program shows, for the rest benchmark: loaded before SDL (LD_PRELOAD), it takes the calls
// to SDL_RenderPresent, counts each in the file named by PRESENTS_FILE, and passes it on. The count is the file's
// first eight bytes, read whenever the benchmark likes.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<std::uint64_t>* openCounter() {
    const char* path = std::getenv("PRESENTS_FILE");
    if (!path) return nullptr;
    const int file = open(path, O_RDWR | O_CREAT, 0644);
    if (file < 0 || ftruncate(file, sizeof(std::uint64_t)) != 0) return nullptr;
    void* shared = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return shared == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(shared);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::atomic<std::uint64_t>* const count = openCounter();
    if (count) count->fetch_add(1, std::memory_order_relaxed);
    present(renderer);
}
