#pragma once

// What a publisher sets before building. The game reads no configuration files.

#include <string_view>

namespace wumble::settings {

/// All but its last four characters name the store of the player's progress: 1.0.0 to 1.9.9 share one.
inline constexpr std::string_view version = "1.0.0";

/// "android", "ios" or "amz": decides which app store the links lead to.
inline constexpr std::string_view edition = "android";

/// The analytics property that is told of each start.
inline constexpr std::string_view trackingId = "wumblecat-example";

// The maker's own site, and its games portal.
inline constexpr std::string_view siteURL = "https://example.org/";
inline constexpr std::string_view QRMLogo = "https://example.org/portal";
inline constexpr std::string_view QRMMore = "https://example.org/portal/family-games";

// The product family's site, the category under which it lists this game, and its page on a social network.
inline constexpr std::string_view KWGLogo = "https://example.org/family";
inline constexpr std::string_view CATEGORY = "pet";
inline constexpr std::string_view socialPage = "https://example.org/social";

// The maker's page on each app store.
inline constexpr std::string_view GPMore = "https://example.org/android/maker";
inline constexpr std::string_view APPSMore = "https://example.org/ios/maker";
inline constexpr std::string_view AZSMore = "https://example.org/amz/maker";

// This game's page on each portal that has one.
inline constexpr std::string_view QRMGame = "https://example.org/portal/wumblecat";
inline constexpr std::string_view KWGGame = "https://example.org/family/wumblecat";
inline constexpr std::string_view GPGame = "https://example.org/android/wumblecat";
inline constexpr std::string_view APPSGame = "https://example.org/ios/wumblecat";

}  // namespace wumble::settings
