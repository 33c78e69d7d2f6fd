#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/store.h"

namespace wumble {

/// A store's values as the text that keeps them between runs: one JSON object.
std::string recordText(const Store::Values& values);
struct ReadRecord {
    Store::Values values;
    bool isWhole = true;  ///< Every value was of a kind that a store holds.
};

/// None when the text is not such an object. Values of any other kind, such as a fraction or a list, are left out, so
/// that their keys count as missing.
std::optional<ReadRecord> readRecord(std::string_view text);

}  // namespace wumble
