#pragma once

#include <functional>
#include <string>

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

/// Whether `guard` lets the game turn to `coming` from the landscape in which it starts: for systems that want to know
/// beforehand, since they cannot refuse a turn as it comes.
inline bool turnsFromLandscape(const Application::OrientationGuard& guard, Orientation coming) {
    return guard({.stageIsWide = true, .current = Orientation::rotatedLeft, .coming = coming});
}

}  // namespace wumble
