#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/store.h"

namespace wumble {

/// The text of a record, as written, never comes near this: the game keeps a few hundred bytes. A larger one is
/// damaged; kept, it would be written back at every save. Text twice as long is not even read.
inline constexpr std::size_t mostRecordBytes = std::size_t{64} << 10;
inline constexpr std::size_t mostRecordTextBytes = 2 * mostRecordBytes;

/// A store's values as the text that keeps them between runs: one JSON object.
std::string recordText(const Store::Values& values);
struct ReadRecord {
    Store::Values values;
    bool isWhole = true;  ///< Every value was of a kind that a store holds.
};

/// None when the text is not such an object, or its values would be written back as more than a record holds.
/// Values of any other kind, such as a fraction or a list, are left out, so that their keys count as missing.
std::optional<ReadRecord> readRecord(std::string_view text);

}  // namespace wumble
