#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/services/claim.h"

namespace wumble {

/// The claim of the games that keep their progress in one folder: a lock on a file there, which the system lets go
/// of when the game that held it ends, however it ends. Another game asks for it by leaving a note with its process
/// beside the lock. A thread looks for both every quarter of a second and calls `wake` when there is news for the
/// game's loop, which may be sleeping meanwhile.
class FolderClaim : public SharedClaim {
public:
    FolderClaim(const std::filesystem::path& folder, std::function<void()> wake);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim() override;

    bool isHeld() const override { return held; }
    void askForIt() override;
    Change takeChange() override;
    void letGo() override;

private:
    void watch();
    /// Whether this game may take the lock when it is free: no other game that still runs has asked for it.
    bool mayTake() const;
    bool wantedByAnother() const;

    std::filesystem::path note;
    std::function<void()> wake;
    std::pair<int, long> self;  ///< Its process, and its number among the claims made there.
    int lockFile = -1;
    bool held = false;  ///< As the game was told; the thread's own state is below.

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    bool locked = false;
    bool askedMeanwhile = false;
    Change pending = Change::none;
    std::thread watcher;
};

}  // namespace wumble
