#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wumble {

class Browser;

/// The links table: for each product key, its page on each portal that has one.
struct GameURL {
    using Row = std::map<std::string_view, std::string_view>;

    GameURL();

    std::map<std::string_view, Row> gamesurls;
};

/// Knows the game's web and store addresses, and opens them in the system's browser. Both units share one.
///
/// Every opener returns whether the browser took the address. A refusal changes nothing.
class URLHandler {
public:
    static constexpr std::string_view thisGame = "KWWumbleCat";

    explicit URLHandler(Browser& browser);

    /// Names the site or store for which the game was built: "QRM", "KWG", "GP", "APPS" or "AZS". Another code
    /// leaves the more-games and main-site pages as they are.
    void setPortal(std::string_view portalName);

    /// A product's page on the portal in force, or the more-games page if it has none there.
    bool getGameLink(std::string_view gamename);
    bool openAPKMoreGames();
    bool openMainSiteURL();

    // These are the same under every portal.

    bool openSiteURL();
    bool openFamilySite();
    bool openGamesPortal();
    bool openSocialPage();

private:
    bool open(std::string_view address);

    Browser& browser;
    GameURL gameURLS;
    std::string PORTAL;
    std::string playmoregamesURL;
    std::string mainsiteURL;
};

}  // namespace wumble
