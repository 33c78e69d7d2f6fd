#pragma once

#include <cstdint>
#include <memory>

namespace wumble {

/// Seeded chance that gives the same numbers on every platform, so that a run can be repeated.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// From 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count);
    /// From 0 up to but not including 1.
    float fraction();

private:
    // Kept out of this header, which every activity includes, because <random> is slow to compile.
    struct Engine;
    std::unique_ptr<Engine> engine;
};

}  // namespace wumble
