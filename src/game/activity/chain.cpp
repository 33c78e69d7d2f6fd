/*
 * Answers from two constant tables which level a stage belongs to, which stage follows it and
 * which praise its card shows.
 */
#include "game/activity/chain.h"

#include <algorithm>

#include "platform/display/ranges.h"

namespace wumble {
namespace {

constexpr Level levels[] = {
    {1, 10, &GameGlobals::isLevel1Done, "Level2"},  {3, 20, &GameGlobals::isLevel2Done, "Level3"},
    {7, 20, &GameGlobals::isLevel3Done, "Level4"},  {10, 20, &GameGlobals::isLevel4Done, "Level5"},
    {13, 20, &GameGlobals::isLevel5Done, "Level1"},
};

struct Link {
    int stage;
    int next;
    std::string_view praise;
};

// clang-format off
constexpr Link links[] = {
    {1, 2},
    {3, 4}, {4, 5, "wellDone"}, {5, 6},
    {7, 8, "superb"}, {8, 9, "goodWork"},
    {10, 11}, {11, 12, "awesome"},
    {13, 15, "wow"}, {15, 17}, {17, 16}, {16, 18, "delicious"}, {18, 14, "hurray"},
};
// clang-format on

Link linkOf(int stage) {
    // Stages do not run in numeric order: 15 leads to 17 and then to 16. A stage without a row,
    // such as 2, gets next 0 and no praise.
    const auto* found = ranges::find(links, stage, &Link::stage);
    return found == std::end(links) ? Link{stage, 0} : *found;
}

}  // namespace

const Level& levelOf(int stage) {
    // Finds the first level that starts later and steps back one: stage 8 finds the row of 10 and
    // gives that of 7. Raising the stage to at least 1 keeps prev inside the table.
    const auto* later = ranges::upper_bound(levels, std::max(stage, 1), {}, &Level::firstStage);
    return *std::prev(later);
}

int stageAfter(int stage) {
    return linkOf(stage).next;
}

std::string_view praiseOf(int stage) {
    return linkOf(stage).praise;
}

}  // namespace wumble
