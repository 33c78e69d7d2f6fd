/*
 * Drives the game through the text commands of the playtest and checks the JSON that comes back,
 * as well as sounds, tap points and the picture written by a shot. Most checks go through ask,
 * which throws when a reply is not valid JSON, so even a line with a broken byte must get a
 * well-formed answer. Reading the state also takes the faults gathered so far, so it matters when
 * a test asks for it.
 */
#include "playtest/commands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/display/stage.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"

namespace wumble {
namespace {

using nlohmann::json;

json ask(Driver& game, const std::string& line) {
    return json::parse(answerCommand(game, line));
}

TEST(Playtest, ABadCommandIsAnsweredAndDoesNothing) {
    Driver game;
    const json before = ask(game, "state");
    EXPECT_EQ(before, json::parse(R"({"ok": true, "screen": "preloader", "stage": 0, "coins": 0, "next": "",
                                      "carrying": null, "sounds": ["OrbexLogoSound"], "faults": []})"));
    for (const char* line : {"", "dance", "\xff", "tick", "tick -1", "tick 999 more", "tick 999.5", "tap 1", "tap a b",
                             "back now", "touch nothing", "shot", "shot /no/such/folder/a.png"}) {
        json reply = ask(game, line);
        EXPECT_EQ(reply["ok"], false) << line;
        // Exactly one error text must be there. With it removed and ok set back, the rest has to
        // match the first state, so a refused command neither moves the game on nor leaves a
        // fault.
        EXPECT_EQ(reply.erase("error"), 1U) << line;
        reply["ok"] = true;
        EXPECT_EQ(reply, before) << line;
    }
}

TEST(Playtest, ASoundLastsAsLongAsItsFile) {
    Driver game({.screen = "welcome"});
    game.audio().play("SobSound_WumbleCat", 2, 1);  // 7 seconds each time
    // At 12 ticks a second this is 13 of the 14 seconds that two rounds last; the next two seconds
    // pass the end.
    game.tick(13 * 12);
    EXPECT_TRUE(game.isPlaying("SobSound_WumbleCat"));
    game.tick(2 * 12);
    EXPECT_FALSE(game.isPlaying("SobSound_WumbleCat"));
}

TEST(Playtest, TheTreeOffersOnlyPointsWhereATapReportsTheObject) {
    Driver game;
    const Clip holder = game.platform().stage.root().addEmpty();
    holder.setName("holder");
    const auto add = [&](const char* name, Rect box) { holder.addArea(box).setName(name); };
    // Later areas lie on top. The lid covers x 90 to 200 and y 90 to 210, which hides all of
    // buried and the middle of peeping, whose free strip runs from x 200 to 220.
    add("buried", {150, 150, 20, 20});
    add("peeping", {100, 100, 120, 100});
    add("lid", {90, 90, 110, 120});
    add("outside", {900, 0, 50, 50});
    add("hidden", {0, 0, 50, 50});
    holder["hidden"].hide();

    json tapAt;
    const json reply = ask(game, "tree");
    for (const json& object : reply["objects"]) tapAt[object["path"].get<std::string>()] = object["tapAt"];
    EXPECT_EQ(tapAt.at("holder.lid"), json({145, 150}));
    EXPECT_GT(tapAt.at("holder.peeping")[0], 200);
    EXPECT_EQ(tapAt.at("holder.buried"), json());
    EXPECT_EQ(tapAt.at("holder.outside"), json());
    EXPECT_FALSE(tapAt.contains("holder.hidden"));

    EXPECT_FALSE(game.tap("holder.buried"));
    // The failed tap left one fault; this reply hands it over and clears it, so the next one has
    // none.
    EXPECT_EQ(ask(game, "state")["faults"].size(), 1U);
    EXPECT_EQ(ask(game, "state")["faults"].size(), 0U);
}

TEST(Playtest, AShotIsAPngOf1600By960) {
    const TemporaryFolder folder;
    Driver game;
    EXPECT_EQ(ask(game, "shot " + (folder.path / "a shot.png").string())["ok"], true);
    // A PNG has 8 signature bytes and a 4-byte length before IHDR, then width and height, high
    // byte first: 0x0640 is 1600 and 0x03c0 is 960. The explicit length keeps the zero bytes in
    // the string.
    EXPECT_EQ(folder.read("a shot.png").substr(12, 12), std::string("IHDR\0\0\x06\x40\0\0\x03\xc0", 12));
}

}  // namespace
}  // namespace wumble
