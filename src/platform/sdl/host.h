#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/draw_list.h"
#include "platform/display/timing.h"
#include "platform/services/platform.h"

namespace wumble {

/// The real platform: a window, a sound device and the user's files, and the loop that drives the stage with them.
class Host {
public:
    struct Options {
        std::string title;
        std::string version;
        bool fullscreen = false;
        std::optional<std::filesystem::path> dataDir;  ///< In place of the user's own data folder.
        std::optional<std::uint32_t> seed;             ///< The stage's chance, to repeat a run; else a fresh one.
    };

    /// Throws `std::runtime_error` where no window can be shown.
    explicit Host(const Options& options);
    ~Host();

    Platform& platform();
    /// Makes a clip class of a loaded unit the window's icon.
    void setIcon(std::string_view className);
    /// Plays frames until the game exits or the window is closed. In the browser it returns at once, and the page's
    /// animation frames play them for good: the host must outlive `main` there.
    void run();

    /// Moves the stage on for one frame, given the time since the last one, and makes the frame's draw list.
    using FrameStep = std::function<void(Duration elapsed, DrawList& list)>;
    /// Lets a test pace the game itself, frame by frame, in place of the clock.
    void paceFrames(FrameStep step);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace wumble
