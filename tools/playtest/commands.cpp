/*
 * Turns one line of text into a call on the driver and answers with one line of JSON. The first
 * word picks the command, and the remaining words are parsed before the driver is called. Whether
 * the command succeeds or throws, the reply starts from the game's state afterwards, and the
 * command's own additions or the error are laid over it.
 */
#include "playtest/commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "playtest/driver.h"

namespace wumble {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command. Each reader takes all of them, so a bad line does nothing at all.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words(words) {}

    void none() { finish("no arguments"); }

    int count() {
        int value = 0;
        // A negative number becomes a read failure, so finish refuses "tick -1" just as it refuses
        // "tick x"; 0 passes.
        if (words >> value && value < 0) words.setstate(std::ios::failbit);
        finish("a whole number of 0 or more");
        return value;
    }

    Point point() {
        Point value;
        words >> value.x >> value.y;
        finish("X and Y");
        return value;
    }

    std::pair<Point, Point> twoPoints() {
        std::pair<Point, Point> value;
        words >> value.first.x >> value.first.y >> value.second.x >> value.second.y;
        finish("two points");
        return value;
    }

    std::string text(const char* what) {
        std::string value;
        // Takes the rest of the line with the spaces inside it, so a label of several words needs
        // no quotes. Stopping at a carriage return admits lines with Windows endings. With nothing
        // left to read, getline fails and finish throws.
        std::getline(words >> std::ws, value, '\r');
        finish(what);
        return value;
    }

private:
    void finish(const std::string& expected) {
        // Refuses too few words and too many: "tap 3" leaves the stream failed, while "tap 3 4 5"
        // still has a 5 to read into extra.
        if (std::string extra; words.fail() || words >> extra) throw std::invalid_argument("expected " + expected);
    }

    std::istream& words;
};

// Throws when no point is found, so that the reply says ok is false; Driver::tap with a path would
// record a fault instead.
void tapObject(Driver& game, const std::string& path) {
    const std::optional<Point> point = game.tapPoint(path);
    if (!point) throw std::invalid_argument("no tap reports " + path);
    game.tap(*point);
}

/// Returns what the command adds to the reply.
Json carryOut(Driver& game, const std::string& command, Arguments arguments) {
    static const std::map<std::string, void (Driver::*)(Point)> pointerCommands{
        {"tap", &Driver::tap}, {"down", &Driver::down}, {"move", &Driver::move}, {"up", &Driver::up}};
    static const std::map<std::string, void (Driver::*)()> deviceCommands{
        {"back", &Driver::back}, {"deactivate", &Driver::deactivate}, {"activate", &Driver::activate}};

    Json additions = Json::object();
    if (pointerCommands.contains(command)) {
        (game.*pointerCommands.at(command))(arguments.point());
    } else if (deviceCommands.contains(command)) {
        // Checked before the call, so "back now" throws without the key reaching the game.
        arguments.none();
        (game.*deviceCommands.at(command))();
    } else if (command == "tick") {
        game.tick(arguments.count());
    } else if (command == "touch") {
        tapObject(game, arguments.text("a path"));
    } else if (command == "swipe") {
        const auto [from, to] = arguments.twoPoints();
        game.swipe(from, to);
    } else if (command == "choose") {
        game.dialogs().choose(arguments.text("a button's label"));
    } else if (command == "shot") {
        game.shot(arguments.text("a file name"));
    } else if (command == "tree") {
        arguments.none();
        additions["objects"] = game.describeTree();
    } else if (command == "state") {
        arguments.none();
    } else {
        throw std::invalid_argument("unknown command \"" + command + '"');
    }
    return additions;
}

// Reading the faults also takes them away, so each is reported in a single reply.
Json stateOf(Driver& game) {
    const Status status = game.status();
    Json state{{"ok", true},
               {"screen", status.screen},
               {"stage", status.stage},
               {"coins", status.coins},
               {"next", status.next},
               {"carrying", status.carrying.empty() ? Json() : Json(status.carrying)},
               {"sounds", game.audio().playing()},
               {"faults", game.takeFaults()}};
    if (game.dialogs().open) state["dialog"] = game.dialogs().open->title;
    if (!game.browser().opened.empty()) state["opened"] = game.browser().opened;
    if (game.application().exited) state["exited"] = true;
    return state;
}

}  // namespace

std::string answerCommand(Driver& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;

    Json additions;
    try {
        additions = carryOut(game, command, Arguments(words));
    } catch (const std::exception& error) {
        additions = {{"ok", false}, {"error", error.what()}};
    }
    Json reply = stateOf(game);
    // Keys in additions replace those of the same name, so the false "ok" of a failure overrides
    // the true one from stateOf.
    reply.update(additions);
    // An indent of -1 keeps the reply on one line. Invalid UTF-8, which an error can echo from the
    // input, is replaced; the default handler would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wumble
