/*
 * Draws by weight: the key drawn drops to zero while each other key gains one, so it cannot come
 * up again until another draw has passed.
 */
#include "minigames/anti_repeat_walk.h"

#include <optional>

#include "platform/runtime/frame.h"

namespace zerrow {

int AntiRepeatWalk::Draw(int previous) {
  if (itemsRandomCount == 0) return previous;

  const int ticket = Random::Range(0, itemsRandomCount);
  std::optional<int> chosen;
  int sum = 0;
  for (auto& [key, weight] : itemsRandomDict) {
    sum += weight;
    if (!chosen && ticket < sum) {
      chosen = key;
      itemsRandomCount -= weight;
      weight = 0;
    } else {
      ++weight;
      ++itemsRandomCount;
    }
  }
  return chosen.value_or(previous);
}

}  // namespace zerrow
