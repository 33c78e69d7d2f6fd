#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace wumble::bake {

std::uint64_t hashOf(std::string_view bytes, std::uint64_t seed = 0);
std::string hex(std::uint64_t value);

std::string readFile(const std::filesystem::path& file);
/// Other processes see the old file or the whole new one, never a part.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Calls `work` with each of 0 to `count` - 1, on all cores. What it throws is thrown on from here.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace wumble::bake
