#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace devserver {

template <typename T>
struct Weighted {
  T value;
  int weight;
};

// The source of every draw. A seed gives the same draws with any standard library.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : _engine(seed) {}

  int Below(int limit) { return static_cast<int>(_engine() % limit); }
  bool Percent(int percent) { return Below(100) < percent; }
  double Fraction() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }

  // A value from a table of Weighted entries.
  template <typename Table>
  auto Draw(const Table& table) {
    int total = 0;
    for (const auto& entry : table) total += entry.weight;
    auto entry = std::begin(table);
    for (int left = Below(total); left >= entry->weight; ++entry) left -= entry->weight;
    return entry->value;
  }

  template <typename Items>
  void Shuffle(Items& items) {
    for (int left = std::ssize(items); left > 1; --left) {
      std::swap(items[left - 1], items[Below(left)]);
    }
  }

 private:
  std::mt19937_64 _engine;
};

}  // namespace devserver
