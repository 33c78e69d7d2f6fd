#pragma once

#include <functional>
#include <string_view>

// What the game asks of the page that holds it in the browser.

namespace wumble::web {

/// Calls `frame` on each of the page's animation frames, for good.
void playEveryFrame(std::function<void()> frame);

/// One line for the player's parent beneath the game, such as why it cannot go on.
void showNotice(std::string_view line);

}  // namespace wumble::web
