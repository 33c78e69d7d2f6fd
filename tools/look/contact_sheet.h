#pragma once

#include "look/cells.h"
#include "platform/content/content.h"

namespace wumble::look {

/// Draws the cells in rows, with their captions. Without a scale it takes the largest at which they fit a screen.
void saveContactSheet(const std::vector<Cell>& cells, std::optional<float> scale, const Content& content,
                      const std::string& file);
/// Draws one view by itself.
void saveView(const Cell& cell, float scale, const Content& content, const std::string& file);
/// Draws one cell on a clear ground, cut to what it shows, at `scale` pixels a unit.
void saveCutOut(const Cell& cell, float scale, const Content& content, const std::string& file);
/// Draws one cell in the middle of a clear square of `side` pixels, which its longer side fills.
void saveIcon(const Cell& cell, int side, const Content& content, const std::string& file);

}  // namespace wumble::look
