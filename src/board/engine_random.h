// The engine's random generator: the noise of the machine's candidate choice
// and the points of "3- Random move" are drawn from it.  It is plain data, so
// a copy of the engine carries its state and draws what the original would.
#pragma once

#include <cstdint>
#include <random>

namespace go {

class EngineRandom {
  public:
    // Starts the sequence again from seed.
    void Seed(uint32_t seed) { rng_.seed(seed); }
    // Gives a uniform value in [0, 1).
    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    bool operator==(const EngineRandom&) const = default;

  private:
    std::mt19937 rng_{1};
};

} // namespace go
