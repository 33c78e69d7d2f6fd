#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/display/timing.h"
#include "shell/bridge.h"
#include "shell/units.h"
#include "sound/shell_sounds.h"

namespace wumble {

class Content;

/// The root of the game, which stays for the whole run. It shows the logo and the preloader, then holds one unit at
/// a time, and routes the back key. The shell unit must have been read before it is made.
///
/// Its three concerns have a file each: shell.cpp (start-up and the host), unit_loader.cpp and intro.cpp.
class SWCClass : public Bridge, public Actor {
public:
    explicit SWCClass(Platform& platform, UnitFinder unitFinder = findUnit);

    /// Reads the shell's own unit and gives its clips their scripts, once, before the shell is made. False, with the
    /// reason said, where the file cannot be read or does not fit the game: without it there is no loading clip.
    static bool loadShellUnit(Content& content, Scripts& scripts);

    void loadRequiredGame(std::string_view screen) override;

    // For the playtest tool. Both skips leave out the intro and are complete when they return.

    Status status() const;
    void skipToScreen(std::string_view screen);
    /// Starts a stage's activity as its tutorial card would.
    void skipToStage(int stageNumber);

private:
    // The host.
    void startAnalytics();
    void guardOrientation();
    std::string getAppVersion() const;
    void handleActive();
    void handleDeactive();
    void onBackPressed();
    void onDown(const Event& click);
    void showModalExitQuestionDialog();

    // Another copy of the game: progress.cpp.
    void openProgress();
    void letGoOfProgress();
    void takeUpProgress();
    void showElsewhere();

    // The unit loader.
    void prepareUnits();
    void loadUnit(const UnitKind& kind);
    void readUnitFile();
    void completeHandler();
    void removeGame();
    void addLoading();
    void removeLoading();

    // The logo and the preloader.
    void startIntro();
    static void registerIntroScripts(Scripts& clips);
    void removeIntroOrbex();
    void playGame(const Clip& startButton);
    void removePreloaderCompletly();

    SoundController soundController;

    UnitFinder unitFinder;
    std::set<const UnitKind*> knownUnits;  ///< Those whose file has been read.
    const UnitKind* requestedUnit = nullptr;
    bool isLoaded = false;  ///< A load has been started and not undone. It stays set when the load fails.
    Timer readDelay{*this};
    Timer prepareDelay{*this};
    Timer prepareSteps{*this};
    Clip loading;
    /// Over everything while another copy of the game plays the progress.
    Clip elsewhere;
    ActorPtr<Unit> loadedObject;
};

}  // namespace wumble
