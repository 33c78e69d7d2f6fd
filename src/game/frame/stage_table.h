#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/activity/step.h"

namespace wumble {

class Scripts;

using ActivityFactory = ActorPtr<Step_WumbleCat> (*)(Stage&, GameGlobals&);

/// An activity class as the frame uses it.
struct ActivityClass {
    /// Those of its events that the frame answers.
    std::span<const std::string_view> eventsHeard;
    ActivityFactory create = nullptr;
    void (*registerClips)(Scripts&) = nullptr;
};

/// How the cast looks when a stage begins. What is left out stays as the stage before left it.
struct Appearance {
    std::optional<bool> dressChanged;
    std::optional<std::string_view> leftLeg;
    std::optional<std::string_view> rightLeg;
    std::optional<std::string_view> goodies;

    void applyTo(GameGlobals& game) const;
};

/// Where the music that a stage begins with comes from.
enum class MusicStart {
    /// A level's first stage: its tutorial card has started the music.
    byCard,
    /// Nothing is stopped and the music of the stage before runs on.
    runsOn,
    /// All sound stops, then the stage's music starts.
    afresh,
};

struct StageEntry {
    const ActivityClass& activity;
    Appearance appearance;
    int music;
    MusicStart musicStart;
};

/// Null for a number outside 1 to 18.
const StageEntry* findStage(int number);

/// Registers the frame scripts of every activity's clips. Once for a run.
void registerActivityClips(Scripts& scripts);

}  // namespace wumble
