/*
 * Sorts a copy of each stage's frame times and reads the JSON figures from it.
 */
#include "playtest/stage_times.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace wumble {
namespace {

double percentile(const std::vector<double>& sorted, double share) {
    // Rounds the rank down, without interpolating: of 10 frames, p99 takes index 8 (from 8.91),
    // the second longest. Needs a non-empty, ascending vector.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

nlohmann::json StageTimes::summary() const {
    nlohmann::json stages = nlohmann::json::object();
    // Binds by value, so sorting leaves the stored order alone; add() never leaves a stage empty.
    for (auto [stage, frames] : times) {
        std::sort(frames.begin(), frames.end());
        stages[std::to_string(stage)] = {
            {"frames", frames.size()},
            {"p50", percentile(frames, 0.5)},
            {"p99", percentile(frames, 0.99)},
            {"max", frames.back()},
            {"mean", std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size())},
        };
    }
    return stages;
}

}  // namespace wumble
