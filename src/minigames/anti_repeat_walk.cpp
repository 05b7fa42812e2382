#include "minigames/anti_repeat_walk.h"

#include <optional>

#include "platform/runtime/frame.h"

namespace zerrow {

int AntiRepeatWalk::Draw(int previous) {
  int count = 0;
  for (const auto& [key, weight] : _weights) count += weight;
  if (count == 0) return previous;

  const int ticket = Random::Range(0, count);
  std::optional<int> chosen;
  int sum = 0;
  for (auto& [key, weight] : _weights) {
    sum += weight;
    if (!chosen && ticket < sum) {
      chosen = key;
      weight = 0;
    } else {
      ++weight;
    }
  }
  return chosen.value_or(previous);
}

}  // namespace zerrow
