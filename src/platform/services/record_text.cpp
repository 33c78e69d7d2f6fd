/*
 * Turns a store's values into JSON text and back, dropping single values that a store cannot hold
 * and refusing texts that are damaged or too large.
 */
#include "platform/services/record_text.h"

#include <nlohmann/json.hpp>

namespace wumble {

using Json = nlohmann::json;

std::string recordText(const Store::Values& values) {
    Json record = Json::object();
    for (const auto& [key, value] : values) record[key] = std::visit([](const auto& it) { return Json(it); }, value);
    // Invalid UTF-8 in a string becomes the replacement character; the default handler would
    // throw.
    return record.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<ReadRecord> readRecord(std::string_view text) {
    if (text.size() > mostRecordTextBytes) return std::nullopt;
    // With exceptions off, a syntax error yields a discarded value, which is no object.
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    ReadRecord read;
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean()) {
            read.values[key] = value.get<bool>();
        } else if (value.is_string()) {
            read.values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<std::int32_t>()) {
            read.values[key] = value.get<std::int32_t>();
        } else {
            read.isWhole = false;
        }
    }
    if (recordText(read.values).size() > mostRecordBytes) return std::nullopt;
    return read;
}

}  // namespace wumble
