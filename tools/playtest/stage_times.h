#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace wumble {

/// Times of frames, in milliseconds, by the stage that they showed (0 for the menus), summed up alike in every
/// build that measures them: for each stage, its frames and their median, 99th percentile, longest and mean.
class StageTimes {
public:
    void add(int stage, double milliseconds) { times[stage].push_back(milliseconds); }
    nlohmann::json summary() const;

private:
    std::map<int, std::vector<double>> times;
};

}  // namespace wumble
