#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/scenes.h"

namespace zerrow {

// Owns the living nodes, those of the active scene and those that outlast it, and takes their
// components through the steps of their life.
class World {
 public:
  World();

  Node& scene() const { return *_scene; }
  Node& persistent() const { return *_persistent; }
  Camera* camera() const { return _camera.get(); }

  // Brings a dormant tree to life under `parent`.
  Node& Plant(std::unique_ptr<Node> tree, Node& parent);
  // Destroys the active scene and brings a dormant one to life in its place.
  void ReplaceScene(std::unique_ptr<Node> scene);

  void OnAttached(Component& component) { _unwoken.emplace_back(component); }
  void OnActivated(Component& component);
  void Doom(Node& node);
  void Doom(Component& component);

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestruction();
  void BroadcastFocus(bool hasFocus);
  void BroadcastQuit();

 private:
  static void MarkLive(Node& node);
  static bool CanStep(const Ref<Component>& component);
  static bool NeedsSteps(const Component& component);
  std::vector<Ref<Component>> AllComponents() const;
  void Wake(Node& tree);
  void Wake(Component& component);
  void Retire(Node& node);
  void Retire(Component& component);

  std::unique_ptr<Node> _persistent;
  std::unique_ptr<Node> _scene;
  std::unique_ptr<Camera> _camera;
  std::vector<Ref<Component>> _unwoken;
  // Only components that are active and still want a step, so the rest cost nothing.
  std::vector<Ref<Component>> _stepping;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace zerrow
