#include "activities/kitchen_dining/mealtime.h"

namespace wumble {

Moods tibbyMealtimeMoods() {
    return {
        .impatience = {plainStep("normal", "watch", {"watch"}), plainStep("watch", "tense", {"tense"}),
                       plainStep("tense", "sobbing", {"sob"}), plainStep("sobbing", "tense", {"tense"}),
                       posedStep("ExpNormal", 1, {"tense"}), posedStep("ExpTense", 1, {"sob"}),
                       posedStep("ExpSobbing", -1, {"tense"})},
        .miss = {plainStep("normal", "tense", {"tense"}), plainStep("watch", "tense", {"tense"}),
                 plainStep("tense", "sobbing", {"sob"}), plainStep("sobbing", "sobbing"),
                 posedStep("ExpNormal", 1, {"tense"}), posedStep("ExpTense", 1, {"sob"}), posedStep("ExpSobbing", 0)},
        .sounds = {{SOUND_WATCH, {"watch"}},
                   {SOUND_TENSED, {"tense", "ExpTenseTray"}},
                   {SOUND_SOB, {"sob", "ExpSobbingTray"}}}};
}

void hushWhilePaused(const GameGlobals& game) {
    if (!game.Paused) return;
    game.soundController->setMusicVolume(0);
    game.soundController->setSoundVolume(0);
}

}  // namespace wumble
