// What a child, a flat battery or a bad disk can do to the game.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/content/unit_format.h"
#include "platform/display/stage.h"
#include "platform/sdl/folders.h"
#include "platform/services/file_store.h"
#include "support/stage_checks.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer replaces malloc, so glibc's own counts would miss what the game allocates.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace wumble {
namespace {

using Faults = std::vector<std::string>;

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// Leaves whatever is up for the welcome screen, and forgets what the simulated services have noted.
std::size_t heapAtRest(Driver& game) {
    for (int tries = 0; tries < 20 && game.status().screen != "menu"; ++tries) {
        game.back();
        game.tick(60);
    }
    EXPECT_EQ(game.status().screen, "menu");
    // Fresh lists are assigned because clearing a vector keeps its capacity, which would still
    // count as heap in use.
    game.audio().started = Faults();
    game.browser().opened = Faults();
    return heapInUse();
}

TEST(Endurance, RoamingTheWholeGameGivesNoFaultAndKeepsNoMemory) {
    constexpr int rounds = 10;
    constexpr int lastStage = 18;
    // Definitions are read when first shown and then stay: that is no growth.
    constexpr std::size_t roomForDefinitions = 2 << 20;

    Driver game({.screen = "welcome"});
    // Looks up the twelve steps before the first measurement, so that finding them later does not
    // pass for growth.
    for (int step = 1; step <= 12; ++step) {
        game.platform().stage.library.find("Step" + std::to_string(step) + "_WumbleCat");
    }
    RandomPlayer player(game, 1);
    player.mayQuit = true;
    std::set<int> stages;
    std::vector<std::size_t> heap;
    for (int round = 0; round < rounds; ++round) {
        for (int action = amount("WUMBLE_ACTIONS", 20'000) / rounds; action > 0; --action) {
            player.act();
            stages.insert(game.status().stage);
            // Checked after every action, so that a failure names the stage where the fault arose.
            ASSERT_EQ(game.takeFaults(), Faults()) << "at stage " << game.status().stage;
        }
        heap.push_back(heapAtRest(game));
    }

    // Stage 0 must not count towards the three stages that the roaming has to reach.
    stages.erase(0);
    std::cout << "Saw " << stages.size() << " of " << lastStage << " stages; heap at rest in kB:";
    for (const std::size_t bytes : heap) std::cout << ' ' << bytes / 1000;
    std::cout << '\n';
    EXPECT_GE(stages.size(), 3U);
    // The second round is the yardstick, since the first still loads much that stays. The last
    // round may exceed it by less than 2 MiB.
    EXPECT_LT(heap.back(), heap[1] + roomForDefinitions);
}

/// Saves ever higher totals, each with a matching goodie, until it is killed.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int from) {
    // Both values carry the same number and go out in one flush, so a record mixed from two saves
    // shows as a mismatch.
    FileStore store(folder);
    store.open("WumbleCat1");
    for (int coins = from;; ++coins) {
        store.set("numberOfPaws", coins);
        store.set("currentGoodies", std::to_string(coins));
        store.flush();
    }
}

// Each round forks a saver, kills it after a random moment and reads what is left. If the saver
// had flushed 7 and was killed while writing 8, the record must say 7 or 8, with the goodie to
// match.
TEST(Endurance, AKillDuringASaveLeavesTheOldRecordOrTheNew) {
    const TemporaryFolder folder;
    folder.write("WumbleCat1.json", R"({"numberOfPaws": 0, "currentGoodies": "0"})");
    Random random(1);
    int coins = 0;
    for (int kills = amount("WUMBLE_KILLS", 200); kills > 0; --kills) {
        const pid_t saver = fork();
        // saveForever never returns, so the forked child cannot run on into the test's own code.
        if (saver == 0) saveForever(folder.path, coins + 1);
        usleep(random.below(8000));
        kill(saver, SIGKILL);
        // Waits until the saver is really gone, so that nothing writes while the record is read,
        // and no zombie stays behind.
        waitpid(saver, nullptr, 0);

        FileStore store(folder.path);
        store.open("WumbleCat1");
        // The fallback of -1 is below any total, so a lost record fails the next check.
        const int saved = store.get("numberOfPaws", -1);
        ASSERT_GE(saved, coins);
        ASSERT_EQ(store.get("currentGoodies", std::string()), std::to_string(saved));
        // The next saver starts one above this total, so falling back to an older record would be
        // noticed.
        coins = saved;
    }
}

// Cuts off, removes, repeats, overwrites or flips a bit at a random place. Whichever it is, the
// result differs from the input, which the unit file test relies on when it expects every load to
// fail. The bytes must not be empty, as there would be no place to pick.
std::string damaged(std::string bytes, Random& random) {
    const auto anywhere = [&] { return static_cast<std::size_t>(random.below(static_cast<int>(bytes.size()))); };
    const std::size_t at = anywhere();
    // From 1 to 64 bytes, but never past the end: 5 bytes before the end, the stretch is at most
    // 5.
    const std::size_t length = std::min<std::size_t>(1 + random.below(64), bytes.size() - at);
    switch (random.below(5)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, bytes.substr(anywhere(), length)); break;
        // Fills the stretch with the inverse of its first byte, so at least that byte changes.
        case 3: bytes.replace(at, length, length, static_cast<char>(~bytes[at])); break;
        default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.below(8));
    }
    return bytes;
}

TEST(Endurance, TheGameStartsOnAnyDamagedSave) {
    const TemporaryFolder original;
    // The driver is a temporary and is gone at the end of this line, so the save is read only
    // after the game has closed.
    Driver({.screen = "welcome", .dataDir = original.path}).tick();
    const std::string save = original.read("WumbleCat1.json");
    ASSERT_FALSE(save.empty());

    Random random(1);
    for (int round = amount("WUMBLE_DAMAGES", 30); round > 0; --round) {
        // A new folder each round, so that no file from an earlier round can help the game to
        // recover.
        const TemporaryFolder folder;
        folder.write("WumbleCat1.json", damaged(save, random));
        Driver game({.stage = 2, .dataDir = folder.path});
        game.tick(20);
        ASSERT_EQ(game.status().stage, 2);
        ASSERT_EQ(game.takeFaults(), Faults());
    }
}

TEST(Endurance, AnyDamageToAUnitFileIsAFailedLoad) {
    const TemporaryFolder folder;
    // The shell stays whole, so the game starts and only the selection can fail.
    std::filesystem::copy(unitsFolder() / "shell.unit", folder.path);
    std::ostringstream unit;
    unit << std::ifstream(unitsFolder() / "selection.unit", std::ios::binary).rdbuf();

    Random random(1);
    for (int round = amount("WUMBLE_DAMAGES", 30); round > 0; --round) {
        folder.write("selection.unit", damaged(unit.str(), random));
        Driver game({.screen = "selection", .unitsDir = folder.path});
        game.tick(20);
        // After the failed load the child still taps and goes back, and that must add no second
        // fault.
        game.tap({400, 240});
        game.back();
        ASSERT_EQ(game.takeFaults(), Faults{"Cannot load the specified file."});
    }
}

/// The files of a built unit.
std::map<std::string, std::string> filesOfUnit(const std::string& name) {
    std::ostringstream unit;
    unit << std::ifstream(unitsFolder() / (name + ".unit"), std::ios::binary).rdbuf();
    return filesOf(unit.str());
}

/// The files with one record changed.
std::map<std::string, std::string> withRecord(std::map<std::string, std::string> files, const std::string& file,
                                              const std::function<void(nlohmann::json&)>& change) {
    // The map came by value, so the caller's files stay as they were and can serve for the next
    // lie.
    nlohmann::json record = nlohmann::json::from_cbor(files.at(file));
    change(record);
    files[file] = unit::pack(record);
    return files;
}

/// The files with the first clip that places another placing itself there.
std::map<std::string, std::string> withClipThatHoldsItself(const std::map<std::string, std::string>& files) {
    for (const auto& [file, bytes] : files) {
        const auto record = nlohmann::json::from_cbor(bytes);
        if (!file.starts_with("clips/") || !record.contains("children")) continue;
        for (std::size_t child = 0; child < record["children"].size(); ++child) {
            if (!record["children"][child].contains("clip")) continue;
            // The clip's own name takes the place of the one it held, so following its children
            // would never end.
            return withRecord(files, file,
                              [&](nlohmann::json& lying) { lying["children"][child]["clip"] = lying["name"]; });
        }
    }
    // Without such a clip there would be no lie to test, so the test must fail instead of passing
    // on a sound file.
    throw std::logic_error("no clip places another");
}

/// Lies behind a valid seal, which only a fault of the baker or a file half replaced would tell.
TEST(Endurance, AUnitFileThatLiesIsAFailedLoad) {
    const auto files = filesOfUnit("selection");
    const auto withIndex = [&](const std::function<void(nlohmann::json&)>& change) {
        return withRecord(files, unit::indexFile, change);
    };
    const TemporaryFolder folder;
    std::filesystem::copy(unitsFolder() / "shell.unit", folder.path);
    // In turn: an index with nothing in it, a class with a changed number, a class left out, and a
    // clip within itself. unitFile seals each one properly, so the seal cannot be what gives them
    // away.
    for (const auto& lie :
         {withIndex([](auto& index) { index = nlohmann::json::object(); }),
          withIndex([](auto& index) { index["classes"]["SwipeHand"] = 1; }),
          withIndex([](auto& index) { index["classes"].erase("CoinDropAnim"); }), withClipThatHoldsItself(files)}) {
        folder.write("selection.unit", unitFile(lie));
        Driver game({.screen = "selection", .unitsDir = folder.path});
        game.tick(20);
        game.tap({400, 240});
        game.back();
        EXPECT_EQ(game.takeFaults(), Faults{"Cannot load the specified file."});
    }
}

/// Without its shell the game cannot start at all.
TEST(Endurance, AShellUnitFileThatLiesIsAFailedStart) {
    const auto files = filesOfUnit("shell");
    auto deepIndex = files;
    // In CBOR, 0x81 opens an array of one item and 0xf6 is null, so this is a null inside 100,000
    // nested arrays. A reader that calls itself for each level could run out of stack on it.
    deepIndex[unit::indexFile] = std::string(100'000, '\x81') + '\xf6';
    const TemporaryFolder folder;
    // The other two units are the real ones, so a failed start can only come from the shell.
    for (const std::string unit : {"game", "selection"}) {
        std::filesystem::copy(unitsFolder() / (unit + ".unit"), folder.path);
    }
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> lies = {
        {withClipThatHoldsItself(files), "a clip that holds itself"},
        {deepIndex, "the index lies: not a record"},
        {withRecord(files, unit::indexFile, [](auto& index) { index = nlohmann::json::object(); }), "the index lies"},
        {withRecord(files, unit::indexFile, [](auto& index) { index["classes"]["PreloaderProgress"] = 12; }),
         "shell.unit does not fit the game: script for frame 38 of PreloaderProgress"},
    };
    for (const auto& [lie, reason] : lies) {
        folder.write("shell.unit", unitFile(lie));
        testing::internal::CaptureStderr();
        EXPECT_THROW(Driver({.unitsDir = folder.path}), std::runtime_error) << reason;
        // The exception alone does not tell which lie was caught, so the message on stderr must
        // name it too.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace wumble
