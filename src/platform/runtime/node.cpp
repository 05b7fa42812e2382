/*
 * Maintains a tree of nodes that own their children and components, and computes layout and
 * transforms on demand by walking up to the root. The geometry isn't cached, so a change takes
 * effect at the next query. The active state, by contrast, is stored and pushed down the tree by
 * `RefreshActive` when a node is switched or gains a parent. Live nodes also report attached and
 * activated components to the world.
 */
#include "platform/runtime/node.h"

#include <algorithm>

#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"

namespace zerrow {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
  Expire();
  // Children go here, while this node's other members still exist for them to reach through
  // `_parent`.
  _children.clear();
}

Rect Node::rect() const {
  const bool stretches = _parent && stretch != Vec2{};
  // Stretch adds a share of the parent's size: size -20 with stretch 1 in a parent 300 wide gives
  // 280.
  const Vec2 extent = stretches ? size + _parent->rect().size() * stretch : size;
  // Coordinates are relative to the pivot: 0 is the centre, and 0.5 puts the origin on the maximum
  // edge.
  return Rect::Around(-pivot * extent, extent);
}

Transform Node::localTransform() const {
  Vec2 origin = localPosition;
  if (_parent) {
    const Rect frame = _parent->rect();
    origin += frame.centre() + frame.size() * anchor;
  }
  return Transform::Of(origin, rotation, localScale);
}

Transform Node::worldTransform() const {
  return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

void Node::SetWorldPosition(Vec2 position) {
  const Vec2 inParent = _parent ? _parent->worldTransform().InversePoint(position) : position;
  // Shifting by the difference leaves the anchor's share of the origin as it is.
  localPosition += inParent - localTransform().origin;
}

void Node::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // Descendants depend on this flag and those below it, so an unchanged flag ends the walk.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  if (active && _live) {
    for (const auto& component : _components) Runtime::Get().world().OnActivated(*component);
  }
  for (const auto& child : _children) child->RefreshActive();
}

Node& Node::AddChild(std::string childName, Vec2 position, Vec2 childSize) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  child.localPosition = position;
  child.size = childSize;
  child._live = _live;
  return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.RefreshActive();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + siblingIndex();
  // Taken out before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

// Needs a current parent to detach from. Local values are kept, so the node may move on screen.
void Node::SetParent(Node& parent) { parent.Adopt(Detach()); }

int Node::siblingIndex() const {
  const auto& siblings = _parent->_children;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto from = _parent->_children.begin() + siblingIndex();
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->childCount() - 1);
  // Moving A to index 2 in A B C D rotates the first three into B C A D; the others keep their
  // order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

std::string Node::path() const {
  const std::string above = _parent ? _parent->path() : "";
  return above.empty() ? name : above + "/" + name;
}

Node* Node::Find(std::string_view tail) const {
  for (const auto& child : _children) {
    // The added slashes make whole names match: Panel/Close finds Root/Panel/Close but not
    // Root/BigPanel/Close. The cheap name test comes first, to avoid building a path in vain.
    if (tail.ends_with(child->name) && ("/" + child->path()).ends_with("/" + std::string(tail))) {
      return child.get();
    }
    if (Node* found = child->Find(tail)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._node = this;
  if (_live) Runtime::Get().world().OnAttached(attached);
  return attached;
}

void Destroy(Node& node) { Runtime::Get().world().Doom(node); }
void Destroy(Component& component) { Runtime::Get().world().Doom(component); }
void DontDestroyOnLoad(Node& node) { node.SetParent(Runtime::Get().world().persistent()); }

}  // namespace zerrow
