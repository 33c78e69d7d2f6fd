#include "shell/url_handler.h"

#include <gtest/gtest.h>

#include "platform/services/browser.h"
#include "shell/settings.h"

namespace wumble {
namespace {

struct LastPage : Browser {
    bool launch(const std::string& opened) override {
        address = opened;
        return true;
    }
    std::string address;
};

TEST(Links, FollowThePortal) {
    using namespace settings;
    const struct {
        std::string_view portal, game, moreGames, mainSite;
    } portals[] = {
        {"QRM", QRMGame, QRMMore, QRMLogo},    {"KWG", KWGGame, "https://example.org/family/pet-games", KWGLogo},
        {"AZS", AZSMore, AZSMore, KWGLogo},  // The game has no page there.
        {"APPS", APPSGame, APPSMore, KWGLogo}, {"GP", GPGame, GPMore, KWGLogo},
        {"unknown", GPMore, GPMore, KWGLogo},  // The pages of the portal before stay.
    };
    LastPage page;
    URLHandler links(page);
    // The order of the rows matters, as one handler goes through them all: "unknown" comes right
    // after "GP" and therefore expects GPMore, for the game's own link as well.
    for (const auto& expected : portals) {
        SCOPED_TRACE(expected.portal);
        links.setPortal(expected.portal);
        links.getGameLink(URLHandler::thisGame);
        EXPECT_EQ(page.address, expected.game);
        links.openAPKMoreGames();
        EXPECT_EQ(page.address, expected.moreGames);
        links.openMainSiteURL();
        EXPECT_EQ(page.address, expected.mainSite);
    }
}

}  // namespace
}  // namespace wumble
