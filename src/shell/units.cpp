// The only place where the shell meets the units' main classes.

#include "shell/units.h"

#include "game/frame/wumble_cat.h"
#include "selection/selection_screen.h"

namespace wumble {
namespace {

template <class MainClass>
constexpr UnitKind kindOf(std::string_view file) {
    return {file, MainClass::registerScripts,
            [](Bridge& shell) -> ActorPtr<Unit> { return makeActor<MainClass>(shell); }};
}

constexpr UnitKind gameUnit = kindOf<WumbleCat>("game");
constexpr UnitKind selectionUnit = kindOf<SelectionScreen>("selection");

}  // namespace

const UnitKind* findUnit(std::string_view screen) {
    if (screen == "welcome" || screen == "tutorial" || screen == "youWin") return &gameUnit;
    return screen == "selection" ? &selectionUnit : nullptr;
}

}  // namespace wumble
