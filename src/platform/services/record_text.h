#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/store.h"

namespace wumble {

/// A store's values as the text that keeps them between runs: one JSON object.
std::string recordText(const Store::Values& values);
/// None when the text is not such an object. Values of any other kind are left out, so that their keys count as
/// missing.
std::optional<Store::Values> readRecord(std::string_view text);

}  // namespace wumble
