#pragma once

#include "playtest/driver.h"

namespace wumble {

inline const std::string listPath = "textMC.list";

inline Start firstVisit() {
    return {.screen = "selection"};
}

/// The gift has been taken and the pan seen.
inline Start laterVisit() {
    return {.screen = "selection", .record = {{"numberOfPaws", 150}, {"bonus", false}, {"PanDone", true}}};
}

}  // namespace wumble
