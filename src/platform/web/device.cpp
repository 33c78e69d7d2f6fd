/*
 * Carries the game's calls to the page's `wumbleDevice` and `wumbleClaim` objects and brings their
 * answers back as C++ types. Strings cross as UTF-8 pointers that the page's side copies during
 * the call, and choices from a fixed list cross as an index. News from the page is mostly polled:
 * deliverAnswer and takeChange ask for it, while a change of visibility arrives through a
 * callback.
 */
#include "platform/web/device.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>

#include "platform/display/stage.h"

namespace wumble::web {
namespace {

// clang-format off
EM_JS(bool, pageMayPlay, (), { return wumbleDevice.mayPlay(); });
EM_JS(int, pageBackPresses, (), { return wumbleDevice.takeBackPresses(); });
EM_JS(void, pageAsk, (const char* title, const char* message, const char* yes, const char* no), {
    wumbleDevice.ask({title: UTF8ToString(title), message: UTF8ToString(message), yes: UTF8ToString(yes),
                      no: UTF8ToString(no)});
});
EM_JS(bool, pageHasAnswer, (), { return wumbleDevice.hasAnswer(); });
EM_JS(bool, pageAnswerIsYes, (), { return wumbleDevice.takeAnswer(); });
EM_JS(bool, pageOpen, (const char* address), { return wumbleDevice.open(UTF8ToString(address)); });
EM_JS(void, pageLeave, (), { wumbleDevice.leave(); });
EM_JS(void, pageKeepAwake, (), { wumbleDevice.keepAwake(); });
// The names in guardOrientation's table each end in a space, so a list joined from them splits
// with an empty last piece, which the filter drops.
EM_JS(void, pageAllowOrientations, (const char* types), {
    wumbleDevice.allowOrientations(UTF8ToString(types).split(' ').filter(type => type));
});
// The order must match `names` in PageApplication::processor. An unlisted word gives -1, which is
// read there as "other".
EM_JS(int, pageProcessor, (), { return ['other', 'ARM', 'x86'].indexOf(wumbleDevice.processor()); });
EM_JS(bool, claimIsHeld, (), { return wumbleClaim.isHeld(); });
EM_JS(void, claimAsk, (), { wumbleClaim.askForIt(); });
// The order must match `changes` in PageClaim::takeChange.
EM_JS(int, claimChange, (), { return ['none', 'asked', 'gained'].indexOf(wumbleClaim.takeChange()); });
EM_JS(void, claimLetGo, (), { wumbleClaim.letGo(); });
// clang-format on

std::function<void()> visibilityChanged;

}  // namespace

bool mayPlay() {
    return pageMayPlay();
}

int takeBackPresses() {
    return pageBackPresses();
}

void onVisibilityChange(std::function<void()> changed) {
    // Emscripten takes a plain function pointer, so the lambda can capture nothing and finds the
    // callback in this global. A second call replaces the first callback.
    visibilityChanged = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, false, [](int, const EmscriptenVisibilityChangeEvent*, void*) {
        visibilityChanged();
        return EM_FALSE;
    });
}

void PageDialogs::ask(Question question, Answer answer) {
    // The page copies the texts before the next line moves the question away. One question is kept
    // at a time: asking again replaces the one that waits.
    pageAsk(question.title.c_str(), question.message.c_str(), question.yes.c_str(), question.no.c_str());
    asked.emplace(std::move(question), std::move(answer));
}

void PageDialogs::deliverAnswer(Stage& stage) {
    if (!asked || !pageHasAnswer()) return;
    // `asked` is emptied before the answer runs, so a new question put by that answer is not
    // erased.
    const std::pair<Question, Answer> answered = *std::exchange(asked, std::nullopt);
    // The answer receives the text of the chosen button, not a yes or no.
    const std::string label = pageAnswerIsYes() ? answered.first.yes : answered.first.no;
    stage.handle([&] { answered.second(label); });
}

bool PageClaim::isHeld() const {
    return claimIsHeld();
}

void PageClaim::askForIt() {
    claimAsk();
}

SharedClaim::Change PageClaim::takeChange() {
    constexpr std::array changes{Change::none, Change::asked, Change::gained};
    // An unknown word comes as -1 and counts as Change::none; index 2, for example, is
    // Change::gained.
    return changes.at(std::max(0, claimChange()));
}

void PageClaim::letGo() {
    claimLetGo();
}

bool PageBrowser::launch(const std::string& address) {
    return pageOpen(address.c_str());
}

void PageApplication::exit() {
    exiting = true;
    pageLeave();
}

void PageApplication::keepAwake() {
    pageKeepAwake();
}

void PageApplication::guardOrientation(OrientationGuard guard) {
    constexpr OrientationNames types{{
        {Orientation::rotatedLeft, "landscape-primary "},
        {Orientation::rotatedRight, "landscape-secondary "},
        {Orientation::upright, "portrait-primary "},
        {Orientation::upsideDown, "portrait-secondary "},
    }};
    pageAllowOrientations(turnsFromLandscape(guard, types).c_str());
}

std::string PageApplication::processor() const {
    constexpr std::array<const char*, 3> names{"other", "ARM", "x86"};
    return names.at(std::max(0, pageProcessor()));
}

}  // namespace wumble::web
