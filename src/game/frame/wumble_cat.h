#pragma once

#include <span>
#include <string_view>

#include "game/frame/stage_table.h"
#include "game/screens/info_screens.h"
#include "game/screens/pause_screen.h"
#include "game/screens/question_screens.h"
#include "game/screens/sound_switches.h"
#include "game/screens/tutorial.h"
#include "game/screens/welcome.h"
#include "shell/bridge.h"

namespace wumble {

/// The game unit's main class, the frame: it decides which screen or activity shows, and which music plays.
///
/// Its screens lie on the stage's root, beneath the shell: one base screen at the very back, and at most one overlay
/// right above it. Only the exit screen is the unit's own child.
class WumbleCat : public Unit {
public:
    /// `standIn` makes the activity of every stage in place of its own class, so that the frame can be tested alone.
    explicit WumbleCat(Bridge& shell, ActivityFactory standIn = nullptr);
    static void registerScripts(Scripts& scripts);

    void setPortal(std::string_view pType) override;
    void Main() override;
    void clearGraphics() override;
    void resetAll() override;
    void onBackPressed_Game() override;
    void createExitPopup() override;
    Status status() const override;
    void skipTutorial() override;

    // The exit screen's two answers.

    void closeGame();
    void removeExitScreen();

    GameGlobals& game;

private:
    enum Layer { base, overlay };
    using Answer = void (WumbleCat::*)();

    // Start-up, saving and volumes: wumble_cat.cpp.
    void initSharedObject();
    void initialise();
    void updateSharedObject();
    void updateData();
    void onActivate();
    void onAnyClick(const Event& event);
    void stopHearingActivation();
    void raiseVolumes(Volumes volumes) const;
    void silence() const;
    SoundController_WumbleCat& sound() const { return *game.soundController; }

    // The menus: screen_flow.cpp.
    void createWelcome();
    void createSelectionScreen();
    void createInstruction();
    void createParentScreen();
    void createCreditScreen();
    void createRateScreen();
    void createTutorial();
    void createYouWin();
    void removeCreditScreen();
    void removeRateScreen();
    void enterMenu();
    void leaveMenu(std::string_view state);
    template <class T, class... Services>
    void open(ActorPtr<T>& screen, Layer layer, Services&... services);
    void answer(const Actor& sender, std::string_view type, Answer operation);

    // The activity slot and the pause: activity_slot.cpp.
    void startLevel();
    void addListeners(std::span<const std::string_view> eventsHeard);
    void removeActivity();
    void stopAllSound() const;
    void decideSound() const;
    void pauseGame();
    void unpauseGame();
    static bool isPanelState(std::string_view state);

    Bridge& shell;
    URLHandler& links;
    ActivityFactory standIn;

    ActorPtr<Step_WumbleCat> step;
    ActorPtr<Welcome_WumbleCat> welcome;
    ActorPtr<Tutorial_WumbleCat> tutorial;
    ActorPtr<YouWin_WumbleCat> youWin;
    ActorPtr<Instruction_WumbleCat> instruction;
    ActorPtr<ParentScreen_WumbleCat> parentScreen;
    ActorPtr<CreditScreen_WumbleCat> creditScreen;
    ActorPtr<RateScreen_WumbleCat> rateScreen;
    ActorPtr<ExitScreen_WumbleCat> exitScreen;
    /// One for all pauses; on the stage only during one.
    ActorPtr<PauseScreen_WumbleCat> pauseScreen;
    /// The activity as it looked at the pause. Its clips play on beneath.
    Clip pausedBmp;
};

}  // namespace wumble
