/*
 * Adds up the lengths of the active children, then walks from the leading edge and places each.
 */
#include "platform/ui/layout_group.h"

namespace zerrow {

void LayoutGroup::Rebuild() {
  const bool isRow = _axis == Axis::Row;
  float Vec2::*const along = isRow ? &Vec2::x : &Vec2::y;
  const float forward = isRow ? 1 : -1;

  // Cancels the one spacing too many: two children of 100 with spacing 10 make 210, and their
  // centres land at -55 and 55.
  float length = -_spacing;
  for (const auto& child : node().children()) {
    if (child->activeSelf()) length += child->size.*along + _spacing;
  }
  if (fitsContent) node().size.*along = std::max(length, 0.f) + 2 * padding;

  float edge = -length / 2;
  for (const auto& child : node().children()) {
    if (!child->activeSelf()) continue;
    const float extent = child->size.*along;
    child->localPosition.*along = forward * (edge + extent / 2) + child->pivot.*along * extent;
    edge += extent + _spacing;
  }
}

}  // namespace zerrow
