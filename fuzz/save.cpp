// The saved progress, read from its file as the game finds it: what is read is saved, and must read back the same.

#include <cstddef>
#include <cstdint>

#include "platform/services/file_store.h"
#include "support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wumble;
    const TemporaryFolder folder;
    folder.write("WumbleCat1.json", {reinterpret_cast<const char*>(data), size});
    FileStore first(folder.path);
    first.open("WumbleCat1");
    // A file that cannot be understood is set aside, and kept from being overwritten.
    if (!first.flush()) return 0;
    const std::string written = folder.read("WumbleCat1.json");
    FileStore second(folder.path);
    second.open("WumbleCat1");
    if (!second.flush() || folder.read("WumbleCat1.json") != written) __builtin_trap();
    return 0;
}
