#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/services/application.h"
#include "platform/services/browser.h"
#include "platform/services/dialogs.h"

namespace wumble {
class Stage;
}

namespace wumble::sdl {

class SystemDialogs : public Dialogs {
public:
    bool isSupported() const override { return true; }
    void ask(Question question, Answer answer) override { pending.emplace(std::move(question), std::move(answer)); }

    /// Shows the question that was asked, if any, waits for the player and answers it as an event of the stage.
    void showPending(SDL_Window* parent, Stage& stage);

private:
    std::optional<std::pair<Question, Answer>> pending;
};

class SystemBrowser : public Browser {
    /// SDL hands the address to the system as one argument; no shell sees it.
    bool launch(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

class SystemApplication : public Application {
public:
    explicit SystemApplication(std::string version) : versionNumber(std::move(version)) {}

    void exit() override { exiting = true; }
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void showPointer() override { SDL_ShowCursor(SDL_ENABLE); }
    void guardOrientation(OrientationGuard guard) override;
    std::string version() const override { return versionNumber; }
    std::string processor() const override;

    bool isExiting() const { return exiting; }

private:
    std::string versionNumber;
    bool exiting = false;
};

}  // namespace wumble::sdl
