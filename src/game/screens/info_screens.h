#pragma once

// The screens that only show something and lead back to the menu.

#include "game/screens/screen.h"

namespace wumble {

class Application;
class URLHandler;

/// How to play, in pictures.
class Instruction_WumbleCat : public Screen {
public:
    static constexpr std::string_view BACK_INST = "backInst";

    Instruction_WumbleCat(Stage& stage, GameGlobals& game);
    void init() override;
};

/// Pages for grown-ups, turned by swiping.
class ParentScreen_WumbleCat : public Screen {
public:
    static constexpr std::string_view BACK_PARENT = "backParent";

    ParentScreen_WumbleCat(Stage& stage, GameGlobals& game);
    void init() override;

private:
    void onSwipe(const Event& event) const;
};

class CreditScreen_WumbleCat : public Screen {
public:
    static constexpr std::string_view BACK_CREDIT = "gotoWelcome";

    CreditScreen_WumbleCat(Stage& stage, GameGlobals& game, URLHandler& links);
    void init() override;

private:
    void handleClick(const Event& event) const;

    URLHandler& links;
};

/// The end picture. It has no control: the back key leaves it.
class YouWin_WumbleCat : public Screen {
public:
    YouWin_WumbleCat(Stage& stage, GameGlobals& game, Application& application);
    void init() override;

private:
    Application& application;
};

}  // namespace wumble
