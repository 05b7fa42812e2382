#pragma once

#include <cstdint>
#include <random>

namespace zerrow {

// Chance for the tools, apart from the game's own, so that neither disturbs the other.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _engine(seed) {}

  // From 0 up to but not including 1.
  double Share() { return static_cast<double>(_engine() >> 11) / (uint64_t{1} << 53); }
  int Below(size_t count) { return static_cast<int>(_engine() % count); }
  bool OneIn(size_t count) { return Below(count) == 0; }

 private:
  std::mt19937_64 _engine;
};

}  // namespace zerrow
