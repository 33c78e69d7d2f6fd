/*
 * Ties saving to the platform's claim, and links to its stage and browser.
 */
#include "shell/bridge.h"

#include "platform/services/platform.h"

namespace wumble {

Bridge::Bridge(Platform& platform, Store& store)
    : platform(platform), gameData(store, &platform.claim), webGate(platform.stage, platform.browser) {}

}  // namespace wumble
