#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace wumble {

enum class Orientation { unknown, upright, upsideDown, rotatedLeft, rotatedRight };

struct OrientationChange {
    bool stageIsWide = true;  ///< Wider than high, before the change.
    Orientation current = Orientation::unknown;
    Orientation coming = Orientation::unknown;
};

/// The running program and its device. Activation and the back key arrive as events on the stage's root.
class Application {
public:
    /// Returns false to refuse the change.
    using OrientationGuard = std::function<bool(const OrientationChange&)>;

    virtual ~Application() = default;

    /// Ends the program once the current event is over.
    virtual void exit() = 0;
    virtual void keepAwake() = 0;
    virtual void showPointer() = 0;
    /// Replaces any earlier guard.
    virtual void guardOrientation(OrientationGuard guard) = 0;

    /// Such as "1.0.0".
    virtual std::string version() const = 0;
    /// "ARM", "x86" or "other".
    virtual std::string processor() const = 0;
};

/// A system's own name for each turn of the device, each followed by a space.
using OrientationNames = std::array<std::pair<Orientation, const char*>, 4>;

/// The names of the turns that `guard` lets the game make from the landscape in which it starts: for systems that
/// want to know beforehand, since they cannot refuse a turn as it comes.
inline std::string turnsFromLandscape(const Application::OrientationGuard& guard, const OrientationNames& names) {
    std::string allowed;
    for (const auto& [coming, name] : names) {
        if (guard({.stageIsWide = true, .current = Orientation::rotatedLeft, .coming = coming})) allowed += name;
    }
    return allowed;
}

}  // namespace wumble
