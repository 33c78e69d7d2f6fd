/*
 * Supplies the behaviour that mealtime scenes share on top of Activity. The constructor fixes the
 * common settings and leaves the scene and its sound keys to the derived class. The mood tables
 * say which look and sound follow when Tibby waits or sees a miss, while handOver lets a scene
 * continue a drag by itself, as the juice pouring does. During a pause the volumes are held at
 * zero.
 */
#include "activities/kitchen_dining/mealtime.h"

namespace wumble {

Mealtime::Mealtime(Stage& stage, GameGlobals& game, std::string_view scene, std::span<const SoundKey> soundKeys)
    : Activity(stage, game, {.scene = scene, .firstActionDelay = 5, .soundKeys = soundKeys, .hoverSound = false}) {}

// Waiting climbs from "normal" through "watch" and "tense" to "sobbing", then swings between the
// last two. A miss skips "watch" and stays at "sobbing", without a new sound. Posed labels move by
// an offset instead: while waiting, "ExpTense" goes 1 on to sobbing and "ExpSobbing" goes -1 back
// to tense; after a miss, 0 keeps it there.
Moods Mealtime::tibbyMealtimeMoods() {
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

void Mealtime::handOver(std::string_view copy, int handFrame) {
    carry(child(copy));
    // Without a tap there is no pointer position to start from, so the object is centred once
    // carry has taken it up.
    dragObject.moveTo(viewRect.centre());
    showHint(handFrame);
}

/// Keeps the room silent under the pause screen, whatever is switched on there.
void Mealtime::beforeTick() {
    // Zeroes the volumes afresh on each call while paused, so a volume raised in between lasts
    // only until the next one. Once Paused is false they are left untouched.
    if (!game.Paused) return;
    game.soundController->setMusicVolume(0);
    game.soundController->setSoundVolume(0);
}

}  // namespace wumble
