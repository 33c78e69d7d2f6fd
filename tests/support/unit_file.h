#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wumble {

/// A unit file that holds these files, stored and sealed as the baker writes them, but with whatever bytes are
/// given: records made by hand, or lies. Deflated, as the baker never writes them, if asked.
std::string unitFile(const std::map<std::string, std::string>& files, bool deflated = false);

/// The files of a unit file, its seal left out.
std::map<std::string, std::string> filesOf(std::string_view unit);

/// Bytes that lack only their seal, with it.
std::string sealed(std::string_view unsealed);

}  // namespace wumble
