#include "platform/services/browser.h"

#include <cctype>
#include <string_view>

#include "platform/display/ranges.h"

namespace wumble {
namespace {

bool isAlphanumeric(char c) {
    // A plain char may be negative, for which isalnum is undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isPlainHttps(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    constexpr std::string_view punctuation = "-._~:/?#[]@!$&'()*+,;=%";
    if (!address.starts_with(scheme)) return false;
    address.remove_prefix(scheme.size());
    return !address.empty() && isAlphanumeric(address.front()) && ranges::all_of(address, [&](char c) {
        return isAlphanumeric(c) || punctuation.find(c) != std::string_view::npos;
    });
}

}  // namespace

bool Browser::open(const std::string& address) {
    return isPlainHttps(address) && launch(address);
}

}  // namespace wumble
