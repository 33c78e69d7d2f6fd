/*
 * Reads the options into a Start, builds one driver from it and answers standard input line by
 * line until it ends. Bad options print the usage and return 2 before a driver is made; an
 * exception that escapes the driver or a command ends the run with a failure code.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>

#include "playtest/commands.h"
#include "playtest/driver.h"

namespace wumble {
namespace {

constexpr std::string_view usage =
    R"(Usage: playtest [--stage N | --screen welcome|selection|youWin] [--seed N] [--data-dir DIR]

Plays the game without window or sound: one command a line on standard input, one line of JSON in reply.
  tick N | tap X Y | down X Y | move X Y | up X Y | swipe X Y X Y | touch PATH
  back | deactivate | activate | choose LABEL | state | tree | shot FILE
)";
constexpr int exitBadUsage = 2;
constexpr int lastStage = 18;

template <class Number>
bool read(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x" stops early and is refused, as are an empty text
    // and a value too large for the type.
    return error == std::errc() && end == text.data() + text.size();
}

bool apply(std::string_view option, std::string_view value, Start& start) {
    // Stage 0 is refused here, so in Start it can keep meaning that no stage was asked for.
    if (option == "--stage") return read(value, start.stage) && start.stage >= 1 && start.stage <= lastStage;
    if (option == "--seed") return read(value, start.seed);
    if (option == "--data-dir") {
        start.dataDir = value;
        return !value.empty();
    }
    if (option == "--screen") {
        start.screen = value;
        return value == "welcome" || value == "selection" || value == "youWin";
    }
    return false;
}

std::optional<Start> parse(std::span<char*> arguments) {
    Start start;
    // Options come in pairs after the program's name; a last option without a value fails.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size() || !apply(arguments[i], arguments[i + 1], start)) return std::nullopt;
    }
    if (start.stage != 0 && !start.screen.empty()) return std::nullopt;
    return start;
}

}  // namespace
}  // namespace wumble

int main(int argc, char** argv) {
    const auto start = wumble::parse({argv, argv + argc});
    if (!start) {
        std::cerr << wumble::usage;
        return wumble::exitBadUsage;
    }
    try {
        wumble::Driver game(*start);
        for (std::string line; std::getline(std::cin, line);) {
            // Flushes after each reply, so a program that waits for one answer before sending its
            // next command is not left hanging.
            std::cout << wumble::answerCommand(game, line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
