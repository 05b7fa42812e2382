#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// A rung of the up-or-bonus ladder. The current rung is the same widget with more parts: beside the
// prize in hand it shows what a gamble can bring, bonos or the next prize, and lights them in turn.
class UpOrBonusPrize final : public Component {
 public:
  // The rung that the last result reports.
  static int CurrentMultiplier();

  void SetPrize(int multiplier);

  // Only for the current rung.
  void SetActualPrize(int siblingIndex, int nextMultiplier);
  Routine BlinkingPrizes();
  Routine CobraMaxPrize();
  // Ends on the look of the last result's outcome, or dark when the player collected ("cobra").
  Routine StopBlinkingPrizes(bool cobra);

  Image* _prizeImage = nullptr;
  Sprite _bgImagePrePrize, _bgImagePostPrize;  // yet to be reached, passed
  Label* prizeText = nullptr;
  Label* prizeTextDisabled = nullptr;  // on the current rung, the dimmed twin of the next prize

  Label* bonusText = nullptr;
  Label* bonusTextDisabled = nullptr;
  Image* _bonusBg = nullptr;
  Image* _bonusImage = nullptr;
  Image* _nextPrizeImage = nullptr;
  Label* _nextPrizeText = nullptr;
  Image* _nextPrizeBg = nullptr;
  std::int64_t nextPrizePublicValue = 0;
  // Seen on an option while the outcome that picked it flashes it, and on a prize in hand that is
  // lost.
  Node *_bonusWonMark = nullptr, *_nextPrizeWonMark = nullptr;
  Node* _lostMark = nullptr;

 private:
  void SetBonosText(const std::string& text);
  void LightBonos(bool lit);
  void LightNextPrize(bool lit);

  std::array<Sprite, 2> _nextPrizeSprites;  // dimmed, lit
  bool _blinkingPrizes = false;
};

}  // namespace zerrow
