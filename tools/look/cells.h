#pragma once

#include "look/exhibits.h"
#include "platform/display/stage.h"

namespace wumble::look {

/// One moment of a clip.
struct Cell {
    DrawList list;
    Matrix toList;  ///< From the clip's own space to that of the list.
    Rect box;       ///< In the clip's own space.
    std::string caption;
    bool startsRow = false;
};

/// Plays an exhibit on the stage and takes its moments, each `ticks` after arriving there.
std::vector<Cell> cellsOf(const Exhibit& exhibit, int ticks, Stage& stage);

}  // namespace wumble::look
