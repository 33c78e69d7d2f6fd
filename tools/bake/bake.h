#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wumble::bake {

class Compiler;

struct Job {
    std::filesystem::path content;
    std::filesystem::path out;
    /// Where rendered pictures are kept between runs. $WUMBLE_BAKE_CACHE, if it is set, takes its place.
    std::filesystem::path cache = out / "cache";
    /// Gives the YAML of further classes for the game unit; it may ask the compiler about the rigs.
    std::function<std::string(Compiler&)> extraClasses;
};

/// Writes the three unit files and returns every fault found in the content. What is faulty is left out of them.
std::vector<std::string> bakeUnits(const Job& job);

}  // namespace wumble::bake
