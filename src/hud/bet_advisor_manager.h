#pragma once

#include "platform/runtime/component.h"

namespace zerrow {

class Image;
class Label;

// The toaster that tells the player the smallest bet that counts for the missions.
class BetAdvisorManager final : public Component {
 public:
  float DEPLOYMENT_TIME = 0.2f;
  Image* _toasterImg = nullptr;
  Label* _minBet = nullptr;

  bool _isAnimating = false;
  bool _isDeployed = false;  // from the end of the slide in to the end of the slide out

  bool IsDeployed() const { return _isDeployed; }

  // Shows it over the game in view, once the camera is still.
  Routine DisplayToaster();
  // Hides it, if it is shown and still.
  Routine CloseToaster();

 private:
  void Start() override { StartRoutine(WriteMinBet()); }

  Routine WriteMinBet();
  Routine ShowPopup(Node* popup);
  Routine HidePopup(Node* popup);
  void TintToaster(Color color);

  // In the space of the toaster's parent, which moves with the cabinets.
  static float DISPLAYED_X();
  static float DISPLAYED_Y();
  static float HIDDEN_Y();
};

}  // namespace zerrow
