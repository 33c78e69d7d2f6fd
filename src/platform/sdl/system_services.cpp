/*
 * Puts a stored question to the player in a modal box, turns a guard into SDL's orientation hint,
 * and names the processor family. `ask` only stores a question, so nothing appears until
 * `showPending` runs, which blocks until the box closes.
 */
#include "platform/sdl/system_services.h"

#include <array>
#include <iostream>

#include "platform/display/stage.h"

namespace wumble::sdl {

void SystemDialogs::showPending(SDL_Window* parent, Stage& stage) {
    // Emptied before the answer runs, so a question asked from within the answer is kept for the
    // next call.
    if (!pending) return;
    // Not a structured binding: the lambda below captures them, which clang 14 does not allow.
    const std::pair<Question, Answer> asked = *std::exchange(pending, std::nullopt);
    const Question& question = asked.first;
    const Answer& answer = asked.second;

    enum Choice { none = -1, yes, no };
    const std::array buttons{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, question.yes.c_str()},
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, question.no.c_str()},
    };
    // The box borrows its texts from `asked`, which must outlive it.
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = parent,
                                 .title = question.title.c_str(),
                                 .message = question.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    // Stays `none` if no button sets it, and the answer then gets neither label.
    int choice = none;
    if (SDL_ShowMessageBox(&box, &choice) != 0) std::cerr << "Cannot show a dialog: " << SDL_GetError() << '\n';
    // The dialog is modal: what was pressed beside it must not reach the game afterwards.
    SDL_PumpEvents();
    // Flushing drops only queued events, hence the pump first.
    for (const Uint32 press : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN}) SDL_FlushEvent(press);
    stage.handle([&] { answer(choice == yes ? question.yes : choice == no ? question.no : ""); });
}

void SystemApplication::guardOrientation(OrientationGuard guard) {
    // SDL's hint separates names by spaces, so each brings its own.
    constexpr OrientationNames names{{
        {Orientation::rotatedLeft, "LandscapeLeft "},
        {Orientation::rotatedRight, "LandscapeRight "},
        {Orientation::upright, "Portrait "},
        {Orientation::upsideDown, "PortraitUpsideDown "},
    }};
    SDL_SetHint(SDL_HINT_ORIENTATIONS, turnsFromLandscape(guard, names).c_str());
}

// Fixed at compile time: an x86 build reports "x86" even when run translated on ARM.
std::string SystemApplication::processor() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#elif defined(__i386__) || defined(__x86_64__)
    return "x86";
#else
    return "other";
#endif
}

}  // namespace wumble::sdl
