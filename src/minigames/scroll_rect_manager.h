#pragma once

#include "minigames/rueda_de_reconocimiento_manager.h"
#include "platform/ui/pointer_handler.h"

namespace zerrow {

// Sits beside the lineup's scroll view, and tells the identity parade when a drag starts and ends.
class ScrollRectManager final : public PointerHandler {
 public:
  RuedaDeReconocimientoManager* _minigameManager = nullptr;

  void OnBeginDrag(const PointerEvent&) override { _minigameManager->ScrollRectStartMoving(); }
  void OnEndDrag(const PointerEvent&) override { _minigameManager->ScrollRectValueChanged(); }
  bool IsOffered() const override { return false; }
};

}  // namespace zerrow
