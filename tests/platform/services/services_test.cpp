/*
 * Checks on real files that a store reads back what was flushed, sets damaged records aside and
 * keeps the old file when a write fails, and that a browser launches plain https addresses only.
 * The store tests write or flush data/Game.json, open another FileStore on it and compare the
 * values. They also count the files, so a leftover one would show. Each test gets a fresh fixture,
 * and with it a new TemporaryFolder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/services/browser.h"
#include "platform/services/file_store.h"
#include "support/temporary_folder.h"

namespace wumble {
namespace {

using testing::HasSubstr;

class StoreOnDisk : public testing::Test {
protected:
    FileStore opened() const {
        FileStore store(folder.path / "data");
        store.open("Game");
        return store;
    }

    // The iterator throws if the data folder does not exist, so count only after something was
    // written or flushed there.
    auto fileCount() const { return std::distance(std::filesystem::directory_iterator(folder.path / "data"), {}); }

    TemporaryFolder folder;
};

TEST_F(StoreOnDisk, TheNextRunFindsWhatWasFlushedAndNothingLater) {
    FileStore first = opened();
    EXPECT_FALSE(first.has("coins"));
    first.set("coins", -160);
    first.set("bonus", false);
    first.set("goodie", "a \"bell\"\n");
    ASSERT_TRUE(first.flush());
    first.set("coins", 999);

    FileStore second = opened();
    EXPECT_EQ(second.get("coins", 0), -160);
    // The fallback is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(second.get("bonus", true));
    EXPECT_EQ(second.get<std::string>("goodie", ""), "a \"bell\"\n");
    EXPECT_EQ(fileCount(), 1);

    second.open("OtherVersion");
    EXPECT_FALSE(second.has("coins"));
}

TEST_F(StoreOnDisk, AnIllTypedKeyTakesItsFallbackAndTheOthersAreKept) {
    // The huge number is 2^32 + 1: cut down to 32 bits it would read as 1, so getting -1 shows
    // that the range is checked.
    const char* text = R"({"text": "7", "huge": 4294967297, "fraction": 1.5, "null": null, "list": [1], "good": 3})";
    folder.write("data/Game.json", text);
    FileStore store = opened();
    for (const char* key : {"text", "huge", "fraction", "null", "list", "absent"}) {
        EXPECT_EQ(store.get(key, -1), -1) << key;
    }
    EXPECT_EQ(store.get("good", -1), 3);
    // The values that a store cannot hold would be lost to the next flush: the file is kept as it was.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folder.read("data/Game.json.damaged"), text);
    EXPECT_EQ(opened().get("good", -1), 3);
    EXPECT_EQ(fileCount(), 2);

    // Asked for again, as for a value of another type than the game expects, it is kept aside once.
    folder.write("data/Game.json", R"({"coins": "160"})");
    store = opened();
    store.keepAside();
    store.keepAside();
    EXPECT_EQ(folder.read("data/Game.json.damaged2"), R"({"coins": "160"})");
    // These are Game.json, .damaged from the first half and .damaged2; a second copy from the
    // repeated keepAside would make four.
    EXPECT_EQ(fileCount(), 3);
}

/// Records far larger than the game's own also count as damaged: kept, they would be written back at every save.
std::string manyKeys(int count) {
    std::string record = R"({"coins": 16)";
    for (int key = 0; key < count; ++key) record += R"(, "key)" + std::to_string(key) + R"(": true)";
    return record + "}";
}

TEST_F(StoreOnDisk, EveryDamagedFileIsSetAside) {
    // The order matters: all cases share one folder, and each takes the next free number after
    // those before it.
    const std::pair<std::string, const char*> cases[]{
        {R"({"coins": 16)", "data/Game.json.damaged"},
        {"", "data/Game.json.damaged2"},
        {"[1, 2]", "data/Game.json.damaged3"},
        {R"({"coins": 16, "wumbleGoodies": ")" + std::string(100'000, 'x') + R"("})", "data/Game.json.damaged4"},
        {manyKeys(10'000), "data/Game.json.damaged5"},
    };
    for (const auto& [damaged, aside] : cases) {
        folder.write("data/Game.json", damaged);
        FileStore store = opened();
        EXPECT_FALSE(store.has("coins"));
        EXPECT_TRUE(store.flush());
    }
    // Five files set aside, and the Game.json that the last flush wrote.
    EXPECT_EQ(fileCount(), 6);
    for (const auto& [damaged, aside] : cases) EXPECT_EQ(folder.read(aside), damaged);
    folder.write("data/Game.json", manyKeys(100));
    EXPECT_TRUE(opened().has("coins")) << "a record with a few keys the game does not know";
}

TEST_F(StoreOnDisk, AFlushThatFailsHalfWaySaysSoAndLeavesTheOldFile) {
    FileStore store = opened();
    store.set("coins", 160);
    ASSERT_TRUE(store.flush());
    store.set("coins", 170);
    store.set("ballast", std::string(5000, 'x'));

    // A limit on the size of files stands in for a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, as a process without privileges could not raise a lowered hard
    // limit again. The ballast of 5000 characters alone exceeds the 1000 bytes.
    const rlimit tight{1000, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store.flush();
    // The limit holds for every file the process writes, so it is lifted before anything else is
    // done.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Cannot save"));
    EXPECT_FALSE(flushed);
    EXPECT_EQ(opened().get("coins", 0), 160);
    EXPECT_EQ(fileCount(), 1);
    // The same store is flushed again without setting anything, so the failed attempt must have
    // kept 170 in memory.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(opened().get("coins", 0), 170);
}

TEST(Browser, OpensPlainHttpsAddressesOnly) {
    struct Counting : Browser {
        // Always succeeds, so a false from open means that the address itself was refused.
        bool launch(const std::string& /*address*/) override { return ++launches > 0; }
        int launches = 0;
    } browser;

    for (const char* address : {"", "https://", "http://example.org", "file:///etc/passwd", "javascript:go()", "--help",
                                " https://example.org", "https:///etc", "https://example.org/a b",
                                "https://example.org/`id`", "https://example.org/\n"}) {
        EXPECT_FALSE(browser.open(address)) << address;
    }
    EXPECT_EQ(browser.launches, 0);
    // Query, escape and fragment characters must pass, unlike the raw space, backtick and line
    // break above.
    EXPECT_TRUE(browser.open("https://example.org/games?kind=pet&from=cat%201#top"));
    EXPECT_EQ(browser.launches, 1);
}

}  // namespace
}  // namespace wumble
