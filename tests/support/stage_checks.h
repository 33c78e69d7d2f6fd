#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "playtest/player.h"
#include "playtest/random_player.h"

namespace wumble {

/// For `TEST_P`: a play-through at each pace, which leaves its film strip where one is asked for.
class PlayThrough : public testing::TestWithParam<Pace> {
protected:
    static bool dawdles() { return GetParam() == Pace::dawdling; }
    static std::string filmName(const std::string& name) { return dawdles() ? name + "-dawdling" : name; }
};

#define AT_BOTH_PACES(Suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(Pace, Suite, testing::Values(Pace::brisk, Pace::dawdling), \
                             [](const auto& test) { return test.param == Pace::brisk ? "brisk" : "dawdling"; })

/// How much of something a test tries: the environment may ask for more than every run can afford.
inline int amount(const char* variable, int usual) {
    const char* wanted = std::getenv(variable);
    return wanted ? std::stoi(wanted) : usual;
}

/// The random player finishes the stage on the first few seeds, or on as many as WUMBLE_SEEDS says, from
/// WUMBLE_FIRST_SEED on: so that a long run can be shared out between processes.
inline void expectUnbreakable(int stage) {
    const int first = amount("WUMBLE_FIRST_SEED", 1);
    const int seeds = amount("WUMBLE_SEEDS", 3);
    for (int seed = first; seed < first + seeds; ++seed) EXPECT_EQ(playAtRandom(stage, seed), "");
}

}  // namespace wumble
