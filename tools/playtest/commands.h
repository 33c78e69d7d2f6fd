#pragma once

#include <string>

namespace wumble {

class Driver;

/// Carries out one line of the playtest tool's input and returns its one line of JSON. See docs/playtest.md.
std::string answerCommand(Driver& game, const std::string& line);

}  // namespace wumble
