#pragma once

#include "selection/level_selection.h"
#include "selection/selection_state.h"
#include "shell/bridge.h"

namespace wumble {

/// The selection unit's main class: the frame between the level selection and the shell.
class SelectionScreen : public Unit {
public:
    explicit SelectionScreen(Bridge& shell);

    static void registerScripts(Scripts& clips) { LevelSelection_Selection::registerScripts(clips); }

    void setPortal(std::string_view pType) override;
    void Main() override;
    void clearGraphics() override;
    void resetAll() override;
    void onBackPressed_Game() override;
    Status status() const override;

private:
    void initSharedObject();
    void updateSharedObject();
    void createSelectionScreen();
    void handleActive();
    void handleDeactive();
    void removeMainListeners();
    /// Leaves for a screen of the game unit.
    void handOver(std::string_view screen);
    void handOverWithLevel(std::string_view screen);

    Bridge& shell;
    SelectionState& state;
    ActorPtr<LevelSelection_Selection> levelSelection;
};

}  // namespace wumble
