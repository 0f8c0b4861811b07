#pragma once
// Random numbers for game scripts; one sequence per engine world, seeded by the engine (fixed seed
// in tests).
#include <cstdint>
#include <random>

#include "engine/base/EngineContext.h"

namespace engine {

class Random {
 public:
  static void Seed(uint32_t seed) { gen() = std::mt19937(seed); }
  // Both ends possible.
  static float Range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::uniform_real_distribution<double> d(0.0, 1.0);
    double t = d(gen());
    return static_cast<float>(min + (max - min) * t);
  }
  // Upper end excluded; returns min when max <= min.
  static int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen());
  }
  static float value() { return Range(0.f, 1.f); }

 private:
  struct Generator {
    std::mt19937 g{12345};
  };
  static std::mt19937& gen() { return Context().state<Generator>().g; }  // the engine world's
};

}  // namespace engine
