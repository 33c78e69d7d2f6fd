#include "platform/services/record_text.h"

#include <nlohmann/json.hpp>

namespace wumble {

using Json = nlohmann::json;

std::string recordText(const Store::Values& values) {
    Json record = Json::object();
    for (const auto& [key, value] : values) record[key] = std::visit([](const auto& it) { return Json(it); }, value);
    return record.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Store::Values> readRecord(std::string_view text) {
    if (text.size() > mostRecordTextBytes) return std::nullopt;
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    Store::Values values;
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<std::int32_t>()) {
            values[key] = value.get<std::int32_t>();
        }
    }
    if (recordText(values).size() > mostRecordBytes) return std::nullopt;
    return values;
}

}  // namespace wumble
