#pragma once

namespace wumble {

class Stage;

/// Lets a test in the page read the stage as the playtest driver's `tree` shows it: `wumbleTree()` returns the
/// shown, named objects and where a tap reports each, and `wumbleTree(path)` only those of that path, which is much
/// quicker. Only the test build of the page has it.
void exposeToPage(const Stage& stage);

}  // namespace wumble
