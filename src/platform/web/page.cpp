#include "platform/web/page.h"

#include <emscripten.h>

#include <string>

namespace wumble::web {
namespace {

// clang-format off
EM_JS(void, showNoticeOnPage, (const char* line), {
    wumblePage.showNotice(UTF8ToString(line));
});
// clang-format on

std::function<void()> eachFrame;

}  // namespace

void playEveryFrame(std::function<void()> frame) {
    eachFrame = std::move(frame);
    emscripten_set_main_loop([] { eachFrame(); }, 0, false);
}

void showNotice(std::string_view line) {
    showNoticeOnPage(std::string(line).c_str());
}

}  // namespace wumble::web
