#pragma once

// A grown-up, who works out the sum that stands before every page of the web.

#include <cstdio>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace wumble {

/// The keys to tap, in turn, for the sum that `sum` shows: "key5" and "key6" for "7 × 8 =".
inline std::vector<std::string> keysOfTheAnswer(const Clip& sum) {
    int first = 0;
    int second = 0;
    if (std::sscanf(sum.text().c_str(), "%d \u00d7 %d", &first, &second) != 2) return {};
    std::vector<std::string> keys;
    for (const char digit : std::to_string(first * second)) keys.push_back(std::string("key") + digit);
    return keys;
}

/// Answers the question that is up, rightly unless told otherwise.
inline void answerAsAGrownUp(Driver& game, bool rightly = true) {
    std::vector<std::string> keys = keysOfTheAnswer(game.clip("sum"));
    if (!rightly) keys.back() = keys.back() == "key0" ? "key1" : "key0";
    for (const std::string& key : keys) game.tap(key);
}

}  // namespace wumble
