#pragma once

#include <optional>

#include "platform/ui/pointer_handler.h"

namespace zerrow {

// Lets a finger drag `content`, a child of its node. Add a `Mask` to hide what sticks out. It
// moves the content only during a drag and the glide after it, so code may move it at other times.
class ScrollView final : public PointerHandler {
 public:
  Node* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // The content's allowed local positions. By default those that keep the view covered.
  std::optional<Rect> limits;

  // 0 with the content's left end in view, 1 with its right end.
  float horizontalNormalizedPosition() const;
  void StopMovement() { _velocity = {}; }

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Update() override;
  Rect Limits() const;
  void MoveBy(Vec2 offset);

  bool _dragging = false;
  Vec2 _draggedThisFrame;
  Vec2 _velocity;
};

}  // namespace zerrow
