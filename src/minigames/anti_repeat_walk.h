#pragma once

#include <map>

namespace zerrow {

// Draws keys at random, never the same one twice in a row. The longer a key has waited, the
// likelier it becomes.
class AntiRepeatWalk {
 public:
  void Add(int key) {
    if (itemsRandomDict.emplace(key, 1).second) ++itemsRandomCount;
  }

  // Gives `previous` when no key has weight: there are none, or the only one has been drawn.
  int Draw(int previous);

 private:
  std::map<int, int> itemsRandomDict;  // the weight of each key
  int itemsRandomCount = 0;            // their sum
};

}  // namespace zerrow
