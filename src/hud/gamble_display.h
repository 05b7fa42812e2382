#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/routine.h"
#include "platform/ui/label.h"

// What the ladder and the double show alike.
namespace zerrow {

// A gamble offers one bono for this many coins of its prize, whatever the bets are.
inline constexpr int kGambleCoinsPerBono = 500;

// The count of bonos that the last result won.
int WonBonos();

// An option's text is two labels in the same place, of which one shows.
void ShowTwin(Label& lit, Label& dimmed, bool isLit);

// Blinks an option four times and leaves it lit.
Routine FlashOption(std::function<void(bool lit)> light);

// Waits out one period of the options' alternation, or less once `*running` turns false.
Routine HoldOption(float seconds, const bool* running);

}  // namespace zerrow
