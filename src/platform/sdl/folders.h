#pragma once

#include <filesystem>
#include <optional>

namespace wumble {

/// Where the unit files lie: `units` beside the running program or, once installed, in `../share/wumblecat`.
std::filesystem::path unitsFolder();

/// The user's own folder for this game, made if need be; nothing where there can be none.
std::optional<std::filesystem::path> userDataFolder();

}  // namespace wumble
