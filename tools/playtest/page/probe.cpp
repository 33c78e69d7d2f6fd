#include "playtest/page/probe.h"

#include <emscripten.h>

#include <string>

#include "playtest/probing.h"

namespace wumble {
namespace {

const Stage* exposed = nullptr;

}  // namespace

void exposeToPage(const Stage& stage) {
    exposed = &stage;
    // clang-format off
    EM_ASM({
        window.wumbleTree = () => JSON.parse(UTF8ToString(Module._wumble_tree()));
    });
    // clang-format on
}

}  // namespace wumble

extern "C" EMSCRIPTEN_KEEPALIVE const char* wumble_tree() {
    static std::string text;
    text = wumble::describeShown(*wumble::exposed).dump();
    return text.c_str();
}
