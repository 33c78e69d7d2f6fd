#pragma once

#include <string_view>

#include "shell/bridge.h"

namespace wumble {

class Scripts;

/// A content unit as the loader knows it.
struct UnitKind {
    std::string_view file;
    void (*registerScripts)(Scripts&);
    ActorPtr<Unit> (*create)(Bridge&);
};

/// Finds the unit that holds a screen; null when none does.
using UnitFinder = const UnitKind* (*)(std::string_view screen);

/// The game unit holds "welcome", "tutorial" and "youWin", the selection unit "selection".
const UnitKind* findUnit(std::string_view screen);

}  // namespace wumble
