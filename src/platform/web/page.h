#pragma once

#include <functional>
#include <string_view>

// What the game asks of the page that holds it in the browser.

namespace wumble::web {

/// Calls `frame` on each of the page's animation frames, for good. `frame` says whether it drew a picture: the page
/// shows the game's view from the first one on, and its paper before.
void playEveryFrame(std::function<bool()> frame);

/// Whether the game's view keeps its picture once the browser has shown it, so that a frame need draw only what
/// changed. The page makes it so (start.js); a view cleared once shown must be drawn whole each time.
bool viewKeepsPicture();

/// Whether the page is still reading the unit's file, which the game then finds in its folder, or else is missing.
bool unitIsComing(std::string_view unit);

/// One line for the player's parent beneath the game, such as why it cannot go on.
void showNotice(std::string_view line);

}  // namespace wumble::web
