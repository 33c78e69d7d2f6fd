#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/services/application.h"
#include "platform/services/browser.h"
#include "platform/services/claim.h"
#include "platform/services/dialogs.h"

// The services of a phone or tablet as the page gives them (page/device.js), and what the page tells the host.

namespace wumble {
class Stage;
}

namespace wumble::web {

/// False while the game must stand still: until a tap lets sound start, while the device is turned to an
/// orientation that the game refuses, and while a dialog waits for its answer.
bool mayPlay();
/// The device's back key or gesture, pressed since the last call.
int takeBackPresses();
/// Calls `changed` as the page is hidden or shown again, at once: no frame comes while it is hidden.
void onVisibilityChange(std::function<void()> changed);

/// A form on the page over the game, which waits for it.
class PageDialogs : public Dialogs {
public:
    bool isSupported() const override { return true; }
    void ask(Question question, Answer answer) override;

    /// Answers the question, as an event of the stage, once the player has chosen.
    void deliverAnswer(Stage& stage);

private:
    std::optional<std::pair<Question, Answer>> asked;
};

/// The site's lock, which one page holds; another page asks for it through a channel that all pages of the site
/// hear (page/claim.js).
class PageClaim : public SharedClaim {
public:
    bool isHeld() const override;
    void askForIt() override;
    Change takeChange() override;
    void letGo() override;
};

/// A new tab.
class PageBrowser : public Browser {
    bool launch(const std::string& address) override;
};

class PageApplication : public Application {
public:
    explicit PageApplication(std::string version) : versionNumber(std::move(version)) {}

    /// Leaves the page.
    void exit() override;
    void keepAwake() override;
    void showPointer() override {}
    /// The page locks the orientations that the guard refuses where it can, and else asks to turn the device back.
    void guardOrientation(OrientationGuard guard) override;
    std::string version() const override { return versionNumber; }
    std::string processor() const override;

    bool isExiting() const { return exiting; }

private:
    std::string versionNumber;
    bool exiting = false;
};

}  // namespace wumble::web
