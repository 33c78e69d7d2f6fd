/*
 * Plays a whole hand-over between two claims on one temporary folder: the first holds it, the
 * second asks, the first lets go, and the folder comes back once the second is destroyed. Changes
 * are polled with takeChange. Both claims share one wake callback, whose counter is atomic so that
 * calls from other threads would be counted correctly.
 */
#include "platform/services/folder_claim.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "support/temporary_folder.h"

namespace wumble {
namespace {

using namespace std::chrono_literals;
using Change = SharedClaim::Change;

/// The change that the claim reports within two seconds, which is eight of its looks.
Change awaitChange(SharedClaim& claim) {
    for (int tries = 0; tries < 100; ++tries) {
        if (const Change change = claim.takeChange(); change != Change::none) return change;
        std::this_thread::sleep_for(20ms);
    }
    return Change::none;
}

TEST(FolderClaim, OneGameHoldsTheFolderAndAnotherGetsItWhenItAsksOrWhenTheFirstEnds) {
    const TemporaryFolder folder;
    std::atomic<int> wakes = 0;
    const auto wake = [&] { ++wakes; };
    FolderClaim first(folder.path, wake);
    auto second = std::make_unique<FolderClaim>(folder.path, wake);
    EXPECT_TRUE(first.isHeld());
    EXPECT_FALSE(second->isHeld());

    second->askForIt();
    ASSERT_EQ(awaitChange(first), Change::asked);
    EXPECT_TRUE(first.isHeld()) << "until it lets go, so that it can save first";
    first.letGo();
    EXPECT_FALSE(first.isHeld());
    ASSERT_EQ(awaitChange(*second), Change::gained);
    EXPECT_TRUE(second->isHeld());
    EXPECT_GE(wakes, 2);

    // With eight looks in two seconds, one comes every 250 ms, so 600 ms spans two in which the
    // first could have claimed the folder back.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(first.takeChange(), Change::none) << "the one that let go waits";

    second.reset();
    EXPECT_EQ(awaitChange(first), Change::gained) << "and gets it back when the other ends";
    EXPECT_TRUE(first.isHeld());
}

}  // namespace
}  // namespace wumble
