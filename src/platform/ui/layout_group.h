#pragma once

#include "platform/runtime/component.h"

namespace zerrow {

// Lines its node's active children up by their sizes, in sibling order, centred on the node: a
// row from the left or a column from the top. It does so at the end of every frame.
class LayoutGroup final : public Component {
 public:
  enum class Axis { Row, Column };

  explicit LayoutGroup(Axis axis, float spacing = 0) : _axis(axis), _spacing(spacing) {}

  // Makes the node as long as its children and `padding` at both ends.
  bool fitsContent = false;
  float padding = 0;

  void Rebuild();

 private:
  void Awake() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

  Axis _axis;
  float _spacing;
};

}  // namespace zerrow
