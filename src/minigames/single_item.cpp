#include "minigames/single_item.h"

namespace zerrow {
namespace {

// Whether `top` itself is on does not matter, since a view may be built inside a hidden layer.
bool IsActiveBelow(const Node& node, const Node& top) {
  return &node == &top || (node.activeSelf() && IsActiveBelow(*node.parent(), top));
}

}  // namespace

void SingleItem::Awake() {
  sprite = node().Get<Image>();
  for (Label* label : node().GetAllInChildren<Label>()) {
    if (!text && IsActiveBelow(label->node(), node())) text = label;
  }
}

}  // namespace zerrow
