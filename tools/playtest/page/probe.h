#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace wumble {

class Host;
struct Status;

/// Lets a test in the page read the game and pace it. Only the test build of the page has these:
/// - `wumbleTree()`: the shown, named objects and where a tap reports each, as the playtest driver's `tree` gives
///   them; `wumbleTree(path)` only those of that path, which is much quicker;
/// - `wumbleStatus()`: where the player is, as the driver's replies say;
/// - `wumbleStep(ticks)`: with `?held` in the page's address, the game's time passes only by this: that many ticks,
///   one a frame, and a promise kept once the last of them has been drawn; with none, once the game has had a frame
///   and has taken the input that came before;
/// - `wumbleFollow(route, ticksPerFrame = 1)`: follows a route (see `Route`) from the logo on, that many ticks a
///   frame, and keeps a promise, once the route ends, of where it took the player and what it cost: the game's own
///   work (the tick and the draw list) in the first tick of each frame (`own`) and in the others (`inARow`), and
///   each whole frame of the page, in milliseconds by stage, and the program's memory at its largest and how much of
///   it was in use. A route that strays throws.
void exposeToPage(Host& host, std::function<Status()> status);

/// With `?seed=N` in the page's address, the stage's chance begins there, as a route needs.
std::optional<std::uint32_t> seedOfPage();

}  // namespace wumble
