/*
 * Opens the progress record on an in-memory store and checks what is read, what is written back
 * and what is mended. openedFrom() gives the progress as a fresh run would see it. Opening also
 * saves, so the tests can look at the store right afterwards. The "1" passed on opening ends the
 * name of the record, WumbleCat1.
 */
#include "shell/game_data.h"

#include <gmock/gmock.h>

#include "platform/services/store.h"

namespace wumble {
namespace {

Progress openedFrom(Store& store) {
    GameData_SWCClass record(store);
    record.initSharedObject("1");
    // Returned as Progress, so just the base part is copied; it outlives the local record and can
    // be compared as a whole.
    return record;
}

TEST(Record, AFirstRunWritesAllNineKeys) {
    MemoryStore store;
    openedFrom(store);
    EXPECT_EQ(store.saved["WumbleCat1"], (Store::Values{{"numberOfPaws", 0},
                                                        {"bonus", true},
                                                        {"PanDone", false},
                                                        {"wumbleGoodies", "normal"},
                                                        {"isLevel1Played", false},
                                                        {"isLevel2Played", false},
                                                        {"isLevel3Played", false},
                                                        {"isLevel4Played", false},
                                                        {"isLevel5Played", false}}));
}

TEST(Record, TheNextRunReadsWhatWasSaved) {
    const Progress played{160, false, true, "goodie3", {true, false, false, true, false}};
    MemoryStore store;
    GameData_SWCClass record(store);
    record.initSharedObject("1");
    static_cast<Progress&>(record) = played;
    record.updateSharedObject();
    // Changed after the save, so 999 must not turn up in the next run.
    record.TotalPaws = 999;
    EXPECT_EQ(openedFrom(store), played);
}

TEST(Record, AMissingOrIllTypedKeyTakesItsDefaultAndTheOthersAreKept) {
    MemoryStore store;
    // The text for bonus and the number for wumbleGoodies have the wrong type, and numberOfPaws is
    // among the absent keys; the other two must survive.
    const Store::Values illTyped{{"bonus", "no"}, {"PanDone", true}, {"wumbleGoodies", 3}, {"isLevel2Played", true}};
    store.saved["WumbleCat1"] = illTyped;
    EXPECT_EQ(openedFrom(store), (Progress{.autoPanDone = true, .isLevelDone = {false, true}}));
    // Kept aside once, before the save at the start overwrote it.
    EXPECT_EQ(store.keptAside["WumbleCat1"], std::vector{illTyped});

    store.keptAside.clear();
    openedFrom(store);
    EXPECT_TRUE(store.keptAside.empty()) << "a record with only missing keys is no damage";
}

TEST(Record, ACountOfCoinsOutsideTheSaneRangeIsBroughtIntoItWhenRead) {
    // The smallest 32-bit number is written as a subtraction because 2147483648 itself does not
    // fit a 32-bit int. Values are held to 0 up to 99999, both included.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {160, 160}, {-40, 0}, {-2'147'483'647 - 1, 0}, {99'999, 99'999}, {100'000, 99'999}, {2'147'483'600, 99'999}};
    for (const auto& [saved, read] : cases) {
        SCOPED_TRACE(saved);
        MemoryStore store;
        store.saved["WumbleCat1"] = {{"numberOfPaws", saved}};
        EXPECT_EQ(openedFrom(store).TotalPaws, read);
        EXPECT_EQ(store.saved["WumbleCat1"].at("numberOfPaws"), Store::Value(read)) << "and saved so at the start";
    }
}

}  // namespace
}  // namespace wumble
