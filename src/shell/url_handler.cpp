/*
 * Turns a portal code into addresses and hands them to the browser. setPortal stores the code with
 * its more-games and main-site pages, and getGameLink later uses that code to pick a cell of the
 * links table. Each opener ends in open, whose answer from the browser is passed back unchanged.
 */
#include "shell/url_handler.h"

#include "platform/services/browser.h"
#include "shell/settings.h"

namespace wumble {
namespace {

// moreGames owns its text because the KWG page is put together at run time; the views point to
// constants in settings.
struct LinkSet {
    std::string_view portal;
    std::string moreGames;
    std::string_view mainSite;
};

std::string familyCategoryPage() {
    return std::string(settings::KWGLogo) + "/" + std::string(settings::CATEGORY) + "-games";
}

}  // namespace

// The table holds views only, so its keys and addresses must be text that outlives it, as these
// constants do.
GameURL::GameURL()
    : gamesurls{{URLHandler::thisGame,
                 {{"QRM", settings::QRMGame},
                  {"KWG", settings::KWGGame},
                  {"GP", settings::GPGame},
                  {"APPS", settings::APPSGame},
                  {"AZS", ""}}}} {}

// Until setPortal gets a code it knows, the main site is the games portal. The more-games address
// is filled by setPortal alone.
URLHandler::URLHandler(Browser& browser) : browser(browser), mainsiteURL(settings::QRMLogo) {}

void URLHandler::setPortal(std::string_view portalName) {
    const LinkSet linkSets[] = {
        {"QRM", std::string(settings::QRMMore), settings::QRMLogo},
        {"KWG", familyCategoryPage(), settings::KWGLogo},
        {"GP", std::string(settings::GPMore), settings::KWGLogo},
        {"APPS", std::string(settings::APPSMore), settings::KWGLogo},
        {"AZS", std::string(settings::AZSMore), settings::KWGLogo},
    };
    // Kept even for an unknown code: getGameLink then finds no cell and falls back to the
    // more-games page chosen before.
    PORTAL = portalName;
    for (const LinkSet& links : linkSets) {
        if (links.portal != portalName) continue;
        playmoregamesURL = links.moreGames;
        mainsiteURL = links.mainSite;
    }
}

bool URLHandler::getGameLink(std::string_view gamename) {
    // Only a missing portal has a fallback. A product key that is not in the table makes at()
    // throw std::out_of_range.
    const GameURL::Row& row = gameURLS.gamesurls.at(gamename);
    const auto cell = row.find(PORTAL);
    // Under "AZS" the cell exists but is empty, which counts as having no page, so the more-games
    // page opens.
    return cell == row.end() || cell->second.empty() ? openAPKMoreGames() : open(cell->second);
}

bool URLHandler::openAPKMoreGames() {
    return open(playmoregamesURL);
}

bool URLHandler::openMainSiteURL() {
    return open(mainsiteURL);
}

bool URLHandler::openSiteURL() {
    return open(settings::siteURL);
}

bool URLHandler::openFamilySite() {
    return open(settings::KWGLogo);
}

bool URLHandler::openGamesPortal() {
    return open(settings::QRMLogo);
}

bool URLHandler::openSocialPage() {
    return open(settings::socialPage);
}

bool URLHandler::open(std::string_view address) {
    return browser.open(std::string(address));
}

}  // namespace wumble
