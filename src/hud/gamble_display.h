#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/node.h"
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

// Blinks the option that an outcome picked four times, with the mark that shows it won, and
// leaves both lit. Relighting the option is to put the mark away.
Routine FlashOption(Node& wonMark, std::function<void(bool lit)> light);

// Waits out one period of the options' alternation, or less once `*running` turns false.
Routine HoldOption(float seconds, const bool* running);

}  // namespace zerrow
