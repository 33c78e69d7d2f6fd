#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace wumble::bake {

/// A fault in the content. Its text begins with the file and the line.
struct ContentError : std::runtime_error {
    ContentError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

/// Collects the faults of a run, each once, so that one fault does not hide the next.
class Errors {
public:
    void add(const ContentError& error) {
        const std::lock_guard lock(mutex);
        messages.insert(error.what());
    }

    /// Runs `work`, noting the fault that ends it, if any.
    template <class Work>
    void attempt(Work&& work) {
        try {
            work();
        } catch (const ContentError& error) {
            add(error);
        }
    }

    std::vector<std::string> all() const { return {messages.begin(), messages.end()}; }

private:
    std::mutex mutex;
    std::set<std::string> messages;
};

}  // namespace wumble::bake
