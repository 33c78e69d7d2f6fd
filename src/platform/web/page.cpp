/*
 * Runs the game's frame function on the browser's animation frames and passes small questions and
 * notices to the page. The frame function and the record of a first picture live in globals, since
 * the main loop's callback can capture nothing.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace wumble::web {
namespace {

// clang-format off
EM_JS(void, showNoticeOnPage, (const char* line), {
    wumblePage.showNotice(UTF8ToString(line));
});
EM_JS(void, showViewOnPage, (), { wumblePage.showView(); });
EM_JS(bool, unitIsComingToPage, (const char* unit), { return wumblePage.unitsComing.has(UTF8ToString(unit)); });
EM_JS(bool, viewIsPreserved, (), {
    const graphics = GLctx && GLctx.getContextAttributes();
    return Boolean(graphics && graphics.preserveDrawingBuffer);
});
// clang-format on

std::function<bool()> eachFrame;
bool hasDrawn = false;

}  // namespace

void playEveryFrame(std::function<bool()> frame) {
    eachFrame = std::move(frame);
    // Until the first picture, the view would show the canvas's own black.
    emscripten_set_main_loop(
        [] {
            // The flag is touched only when a frame drew: for false, true, true the view is shown
            // once, on the second frame.
            if (eachFrame() && !std::exchange(hasDrawn, true)) showViewOnPage();
        },
        0, false);
}

bool viewKeepsPicture() {
    // Asked once and remembered, so the first call must come after the graphics context exists;
    // without one the answer is false for good.
    static const bool keeps = viewIsPreserved();
    return keeps;
}

bool unitIsComing(std::string_view unit) {
    return unitIsComingToPage(std::string(unit).c_str());
}

void showNotice(std::string_view line) {
    showNoticeOnPage(std::string(line).c_str());
}

}  // namespace wumble::web
