#pragma once

#include "game/screens/screen.h"

namespace wumble {

class URLHandler;

/// The title menu, with the settings tray.
class Welcome_WumbleCat : public Screen {
public:
    static constexpr std::string_view PLAY_SELECTION = "playSelectionScreen";
    static constexpr std::string_view PLAY_INSTRUCTION = "playInst";
    static constexpr std::string_view PLAY_CREDIT = "playCredit";
    static constexpr std::string_view PLAY_PARENT = "playParentScreen";
    static constexpr std::string_view PLAY_RATESCREEN = "playRateScreen";

    Welcome_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links);

    void init() override;
    /// Shows the menu as it stands after its intro.
    void skipIntro() const;

private:
    void onClick(const Event& event);
    void answerTrayControl(const Clip& target);
    void answerMenuButton(const std::string& name);
    void choose(std::string_view choice) const;
    void toggleTray() const;
    void closeTray() const;

    URLHandler& links;
};

}  // namespace wumble
