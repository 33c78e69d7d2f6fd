#include "platform/display/random.h"

#include <random>

namespace wumble {

// The standard fixes this engine's numbers, but not what its distributions make of them.
struct Random::Engine : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : engine(std::make_unique<Engine>(seed)) {}

Random::~Random() = default;

int Random::below(int count) {
    return count <= 0 ? 0 : static_cast<int>((*engine)() % static_cast<unsigned>(count));
}

float Random::fraction() {
    constexpr int steps = 1 << 24;
    return static_cast<float>(below(steps)) / steps;
}

}  // namespace wumble
