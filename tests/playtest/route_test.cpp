#include "playtest/route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/stories/whole_game.h"

namespace wumble {
namespace {

/// The first level, from the logo back to the level selection, as written down while a child played it.
const std::string& firstLevel() {
    static const std::string text = [] {
        Driver game;
        Route route;
        game.record(route);
        Player child(game);
        stories::fromTheLogoToTheCards(child);
        stories::takeTheGift(child);
        stories::chooseLevel(child, 1);
        stories::playLevel(child, 1);
        child.leaveLevel();
        return route.text();
    }();
    return text;
}

/// Follows the route as text on a new game, and says where it first strays, if it does.
std::string follow(const std::string& text, Driver& game) {
    Route route = Route::parse(text);
    while (route.followOneTick(game.platform().stage)) {
        if (const auto why = route.strayed(game.status())) return *why;
    }
    return "";
}

TEST(Route, ANewGameThatFollowsItPlaysTheSameGame) {
    Driver game;
    EXPECT_EQ(follow(firstLevel(), game), "");
    EXPECT_EQ(game.status().screen, "selection");
    EXPECT_EQ(game.status().coins, 160);
    EXPECT_EQ(Route::parse(firstLevel()).text(), firstLevel());
}

TEST(Route, AGameThatDoesNotFollowItIsCaughtWhereItStrays) {
    // Without the tap on the gift, its coins never come.
    std::string text = firstLevel();
    const std::size_t gift = text.find("= 0 bonusScreen 0");
    const std::size_t tap = text.find("\nd ", gift);
    text.erase(tap, text.find("\nt ", tap) - tap);
    Driver game;
    const std::string why = follow(text, game);
    EXPECT_NE(why.find("expects stage 0, screen bonusScreen and 150 coins"), std::string::npos) << why;
}

TEST(Route, AStepThatIsNotOneIsTurnedAway) {
    for (const char* text : {"t\n", "x 1\n", "d 400\n", "= 4 game\n", "t many\n"}) {
        EXPECT_THROW(Route::parse(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace wumble
