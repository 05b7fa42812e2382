#pragma once

#include "platform/ui/canvas.h"

namespace zerrow {

// Offers the sibling game, Pellaro, when the server's settings say so: a pulsing button, and a
// popup that also opens by itself once a day, after the start-up's own popups.
class CrossSellingScript final : public Component {
 public:
  static constexpr char kLastShownKey[] = "lastShownPopupDate";

  Canvas* crossSellingCanvasBtn = nullptr;
  Canvas* crossSellingCanvasPopup = nullptr;
  Node* pellaroSlotButton = nullptr;

  void BtnPush() { crossSellingCanvasPopup->SetEnabled(true); }
  void ClosePopup() { crossSellingCanvasPopup->SetEnabled(false); }
  void GoToStore();

 private:
  void Start() override { StartRoutine(Offer()); }
  Routine Offer();
  Routine Pulse();
};

}  // namespace zerrow
