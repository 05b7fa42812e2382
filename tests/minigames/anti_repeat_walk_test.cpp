/*
 * Checks a random draw of keys that avoids the last one and leans towards those not drawn for
 * longer, by counting over many draws.
 */
#include "minigames/anti_repeat_walk.h"

#include <map>

#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

using AntiRepeatWalkTest = RuntimeTest;

TEST_F(AntiRepeatWalkTest, NeverRepeatsAndFavoursTheKeyThatHasWaitedLongest) {
  AntiRepeatWalk walk;
  for (const int key : {0, 2, 5}) walk.Add(key);

  constexpr int kDraws = 3000;
  std::map<int, int> drawn;
  // No key is -1, so the first draw is free.
  int last = -1;
  int beforeLast = -1;
  int comebacks = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int key = walk.Draw(last);
    ASSERT_NE(key, last);
    ++drawn[key];
    comebacks += key == beforeLast;
    beforeLast = std::exchange(last, key);
  }
  for (const int key : {0, 2, 5}) EXPECT_NEAR(drawn[key], kDraws / 3, 100);
  // Without weights, half of the draws would go back to the key before last.
  EXPECT_LT(comebacks, kDraws * 0.35);
}

TEST_F(AntiRepeatWalkTest, StaysWhereItIsWithNowhereElseToGo) {
  AntiRepeatWalk walk;
  EXPECT_EQ(walk.Draw(7), 7);
  // A lone key must be returned even when it was the last one.
  walk.Add(3);
  EXPECT_EQ(walk.Draw(7), 3);
  EXPECT_EQ(walk.Draw(3), 3);
}

}  // namespace
}  // namespace zerrow
