/*
 * Settles which of several running games may use a folder, through flock on one file and a note
 * that names the latest asker. The watcher thread polls both, leaves its news in `pending` under
 * the mutex and calls `wake`; the game then collects it with takeChange and answers a request with
 * letGo. `held` changes only in the constructor, takeChange and letGo, so a gain shows there only
 * once it is collected.
 */
#include "platform/services/folder_claim.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

namespace wumble {
namespace {

using namespace std::chrono_literals;

constexpr auto lookEvery = 250ms;

/// Tells apart the claims of one process too.
std::atomic<long> claimsMade{0};

/// The claim that wrote a note: its process and its number there, or none.
std::pair<pid_t, long> writerOf(const std::filesystem::path& note) {
    std::ifstream file(note);
    pid_t process = 0;
    long number = 0;
    file >> process >> number;
    // A missing or malformed note fails the stream and gives {0, 0}, which isRunning rejects.
    return file ? std::pair{process, number} : std::pair{pid_t{0}, 0L};
}

bool isRunning(pid_t process) {
    // Signal 0 only probes. EPERM means that the process exists under another user. Zero and
    // negative numbers would address process groups, so they never reach kill.
    return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
}

}  // namespace

FolderClaim::FolderClaim(const std::filesystem::path& folder, std::function<void()> wake)
    : note(folder / "WumbleCat.wanted"), wake(std::move(wake)), self{getpid(), ++claimsMade} {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path lock = folder / "WumbleCat.lock";
    lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFile < 0) {
        // Without the lock the game cannot tell another one apart, so it plays as it always did.
        std::cerr << "Cannot open " << lock.string() << ": " << std::strerror(errno) << "; the game plays alone.\n";
        // No watcher starts here and `locked` stays false, so letGo returns early and `held` stays
        // true.
        held = true;
        return;
    }
    held = locked = flock(lockFile, LOCK_EX | LOCK_NB) == 0;
    watcher = std::thread([this] { watch(); });
}

FolderClaim::~FolderClaim() {
    {
        const std::lock_guard guard(mutex);
        stopped = true;
    }
    stopping.notify_all();
    if (watcher.joinable()) watcher.join();
    // Closed after the join, because watch still uses the descriptor; closing it also frees the
    // lock.
    if (lockFile >= 0) ::close(lockFile);
}

void FolderClaim::askForIt() {
    std::ofstream(note, std::ios::trunc) << self.first << ' ' << self.second << '\n';
}

SharedClaim::Change FolderClaim::takeChange() {
    const std::lock_guard guard(mutex);
    const Change change = std::exchange(pending, Change::none);
    if (change == Change::gained) held = true;
    return change;
}

void FolderClaim::letGo() {
    const std::lock_guard guard(mutex);
    if (!locked) return;
    // What the game saved meanwhile has been written and synced: saves wait for the disk.
    flock(lockFile, LOCK_UN);
    locked = held = askedMeanwhile = false;
}

void FolderClaim::watch() {
    std::unique_lock guard(mutex);
    // The mutex is free only during this wait, so `wake` runs with it locked and must not call
    // takeChange or letGo itself.
    while (!stopping.wait_for(guard, lookEvery, [this] { return stopped; })) {
        if (locked) {
            // `askedMeanwhile` limits the news to one for each time the lock is held.
            if (!askedMeanwhile && wantedByAnother()) {
                askedMeanwhile = true;
                pending = Change::asked;
                wake();
            }
        } else if (mayTake() && flock(lockFile, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            std::error_code ignored;
            // Only its own note goes; one that another game has written since must stay to be
            // seen.
            if (writerOf(note) == self) std::filesystem::remove(note, ignored);
            pending = Change::gained;
            wake();
        }
    }
}

bool FolderClaim::wantedByAnother() const {
    const auto asker = writerOf(note);
    // After process 100 lets go for a note reading "200 1", this keeps 100 from retaking the lock
    // while 200 runs.
    return asker != self && isRunning(asker.first);
}

bool FolderClaim::mayTake() const {
    return !wantedByAnother();
}

}  // namespace wumble
