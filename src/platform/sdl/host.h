#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace wumble
