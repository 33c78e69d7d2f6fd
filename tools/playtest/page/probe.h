#pragma once

#include <functional>

namespace wumble {

class Host;
struct Status;

/// Lets a test in the page read the game and pace it. Only the test build of the page has these:
/// - `wumbleTree()`: the shown, named objects and where a tap reports each, as the playtest driver's `tree` gives
///   them; `wumbleTree(path)` only those of that path, which is much quicker;
/// - `wumbleStatus()`: where the player is, as the driver's replies say;
/// - `wumbleStep(ticks)`: with `?held` in the page's address, the game's time passes only by this: that many ticks,
///   one a frame, and a promise kept once the last of them has been drawn; with none, once the game has had a frame
///   and has taken the input that came before.
void exposeToPage(Host& host, std::function<Status()> status);

}  // namespace wumble
