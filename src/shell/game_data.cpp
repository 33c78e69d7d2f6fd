#include "shell/game_data.h"

#include <type_traits>

#include "platform/services/claim.h"
#include "platform/services/store.h"

namespace wumble {
namespace {

/// Calls `visit(key, field)` for each of the record's keys.
template <class Visit>
void forEachKey(Progress& progress, Visit visit) {
    visit("numberOfPaws", progress.TotalPaws);
    visit("bonus", progress.getOneTimeBonus);
    visit("PanDone", progress.autoPanDone);
    visit("wumbleGoodies", progress.currentGoodies);
    for (int level = 1; level <= levelCount; ++level) {
        visit("isLevel" + std::to_string(level) + "Played", progress.isLevelDone[level - 1]);
    }
}

}  // namespace

void GameData_SWCClass::initSharedObject(const std::string& versionNO) {
    store.open("WumbleCat" + versionNO);
    bool isWhole = true;
    forEachKey(*this, [this, &isWhole](std::string_view key, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if (store.has(key) && !store.holds<Field>(key)) isWhole = false;
        field = store.get(key, field);
    });
    // A value of another type, from a damaged record or a later version, would be lost to the save below.
    if (!isWhole) store.keepAside();
    TotalPaws = saneCoins(TotalPaws);
    updateSharedObject();
}

void GameData_SWCClass::updateSharedObject() {
    if (claim && !claim->isHeld()) return;
    forEachKey(*this, [this](std::string_view key, const auto& field) { store.set(key, field); });
    // The store reports a failure itself, and the next save tries again.
    store.flush();
}

}  // namespace wumble
