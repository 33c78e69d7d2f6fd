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
        window.wumbleTree = (path = "") => {
            const text = allocateUTF8(path);
            const tree = JSON.parse(UTF8ToString(Module._wumble_tree(text)));
            _free(text);
            return tree;
        };
    });
    // clang-format on
}

}  // namespace wumble

extern "C" EMSCRIPTEN_KEEPALIVE const char* wumble_tree(const char* path) {
    static std::string text;
    text = wumble::describeShown(*wumble::exposed, path).dump();
    return text.c_str();
}
