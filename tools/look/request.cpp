/*
 * Reads the command line into a `Request`: first the picture to write, then options and subjects
 * from left to right. Options with a value take the argument after them, and whatever does not
 * start with `--` becomes a subject in the mode named last. An unknown option, an unusable number
 * or a lack of subjects gives no request at all, so that the caller can show the usage.
 */
#include "look/request.h"

#include <cstdlib>
#include <map>

namespace wumble::look {
namespace {

Subject subjectOf(Mode mode, const std::string& argument) {
    // YAML has colons of its own, so an argument that ends with its brace stays whole. Otherwise
    // the last colon splits: "{rig: wumble}:3" is the clip "{rig: wumble}" with the part "3".
    const auto colon = argument.ends_with('}') ? std::string::npos : argument.rfind(':');
    return {mode, argument.substr(0, colon), colon == std::string::npos ? "" : argument.substr(colon + 1)};
}

}  // namespace

const char* const usage = R"(usage: look OUT.png [--scale N] [--ticks N] WHAT...
  CLIP[:FRAME]...             each label of a class, or one label or frame
  --strip CLIP[:FRAME]...     each of its frames, or each tick from FRAME on
  --view CLIP[:FRAME]...      as the 800 by 480 view shows it
  --rig RIG[:GROUP]...        each word of a rig
  --motions RIG[:MOTION]...   a strip of each motion of a rig
  --sheet SHEET...            each picture of a sheet
  --alone                     one picture by itself on a clear ground, cut to what it shows
  --icon N                    one picture in the middle of a clear square of N pixels
A CLIP is a class, a picture, or a clip in YAML: '{rig: wumble, body: sit}'.
)";

std::optional<Request> parseRequest(const std::vector<std::string>& arguments) {
    static const std::map<std::string, Mode> modes{{"--strip", Mode::strip},
                                                   {"--view", Mode::view},
                                                   {"--rig", Mode::rig},
                                                   {"--motions", Mode::motions},
                                                   {"--sheet", Mode::sheet}};
    if (arguments.empty() || !arguments[0].ends_with(".png")) return std::nullopt;
    Request request{arguments[0]};
    // A mode holds until the next one: in "A --strip B C", A is shown by its labels, B and C as
    // strips.
    Mode mode = Mode::labels;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that lacks its value falls through to the test for `--` below and is refused
        // there.
        const bool hasValue = i + 1 < arguments.size();
        if (modes.contains(argument)) {
            mode = modes.at(argument);
        } else if (argument == "--scale" && hasValue) {
            // Text that is no number reads as 0, which the check at the end turns down. The same
            // goes for the icon's side, but for the ticks 0 is accepted.
            request.scale = std::strtof(arguments[++i].c_str(), nullptr);
        } else if (argument == "--ticks" && hasValue) {
            request.ticks = std::atoi(arguments[++i].c_str());
        } else if (argument == "--alone") {
            request.alone = true;
        } else if (argument == "--icon" && hasValue) {
            request.iconSide = std::atoi(arguments[++i].c_str());
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            request.subjects.push_back(subjectOf(mode, argument));
        }
    }
    // Options that are absent count as 1 and pass. The scale is tested with a negated `>` because
    // "nan" is read as a number too, and `<= 0` would let it through.
    if (request.subjects.empty() || !(request.scale.value_or(1) > 0) || request.iconSide.value_or(1) <= 0) {
        return std::nullopt;
    }
    return request;
}

}  // namespace wumble::look
