#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/runtime/object.h"

namespace zerrow {

class Component;

// A scene object: a named rectangle in a tree, carrying components. Later siblings draw over
// earlier ones. Lengths are canvas units, y points up, and the world's origin is the screen's
// centre.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  Vec2 localPosition;  // of the pivot, from the anchor
  Vec2 localScale{1, 1};
  float rotation = 0;  // degrees, anticlockwise
  Vec2 size;
  Vec2 anchor;        // a point of the parent's rectangle: {0, 0} centre, {0, 0.5} top edge
  Vec2 pivot;         // the point of its own rectangle that it turns and grows about, likewise
  Vec2 stretch;       // the share of the parent's size added to `size`: {1, 1} fills the parent
  float opacity = 1;  // of the node and all below it

  // The node's rectangle in its own space.
  Rect rect() const;
  Transform localTransform() const;
  Transform worldTransform() const;
  Vec2 worldPosition() const { return worldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  void SetScale(float uniform) { localScale = {uniform, uniform}; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Node* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Node& child(int index) const { return *_children.at(index); }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  Node& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});

  // Keeps the local values, and makes the node its new parent's last child.
  void SetParent(Node& parent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the siblings there are
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(_parent->childCount() - 1); }

  // The names from the scene's root down, joined by "/".
  std::string path() const;
  // The first node below this one whose path ends in `tail` ("Play" or "Hud/Play").
  Node* Find(std::string_view tail) const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

  // Every `T` on this node and below it, active or not, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class World;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : _children) child->Collect(found);
  }

  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _live = false;  // false while a builder is still putting the tree together
};

// Both take hold at the end of the frame.
void Destroy(Node& node);
void Destroy(Component& component);

// Keeps the node, with all below it, across scene loads.
void DontDestroyOnLoad(Node& node);

}  // namespace zerrow
