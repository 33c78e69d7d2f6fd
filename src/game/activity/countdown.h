#pragma once

namespace wumble {

/// A short wait in the story, counted in frame ticks by whoever owns it, so that it stands still during a pause.
class Countdown {
public:
    /// A wait that is already running goes on with its count.
    void start() { running = true; }
    void restart() {
        stop();
        start();
    }
    void stop() { *this = {}; }
    bool isRunning() const { return running; }

    /// Counts this tick and gives the ticks waited so far; 0 while it is not running.
    int tick() { return running ? ++count : 0; }

    /// Counts this tick. On the last of `ticks` the wait ends and this is true.
    bool elapsed(int ticks) {
        if (tick() < ticks) return false;
        stop();
        return true;
    }

private:
    bool running = false;
    int count = 0;
};

}  // namespace wumble
