#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace zerrow {

class Label;

// Writes what each combination pays at the current bet, and shows the table of the game in view.
class PaytableManager final : public Component {
 public:
  Node* _bottomPaytable = nullptr;
  Node* _topPaytable = nullptr;
  Node* _topRightPaytable = nullptr;
  // One label for each multiplier.
  std::vector<Label*> _bottomFigurePrizeText;
  std::vector<Label*> _topFigurePrizeText;
  std::vector<Label*> _topRightFigurePrizeText;
  std::vector<Label*> _bottomFigureBonosText;  // for one bono figure, for two, and so on
  Label* _topFigureBonosText = nullptr;
  Label* _topRightFigureBonosText = nullptr;

  // Also the rungs of the up-or-bonus ladder.
  const std::vector<int> _bottomFigureMultipliers{2, 4, 8, 12, 16, 20, 50, 100, 500};
  const std::vector<int> _topFigureMultipliers{20, 20, 100, 200, 500};

  void UpdatePaytableValues();
};

}  // namespace zerrow
