/*
 * Keeps two trees of living nodes and drives their components from waking to destruction. Waking a
 * component puts it on the stepping list if it wants steps; the start, update and late-update runs
 * walk that list, and the last of them prunes it. Dooming only marks and queues, and the
 * destruction run does the removal. Components' own code runs in the middle of these walks and may
 * change the trees, so references are tested again before use.
 */
#include "platform/runtime/world.h"

namespace zerrow {

World::World()
    : _persistent(std::make_unique<Node>("")),
      _scene(std::make_unique<Node>("")),
      _camera(std::make_unique<Camera>()) {
  MarkLive(*_persistent);
  MarkLive(*_scene);
}

Node& World::Plant(std::unique_ptr<Node> tree, Node& parent) {
  Node& planted = parent.Adopt(std::move(tree));
  // Under a dormant parent the tree stays asleep until that parent's own tree is woken.
  if (parent._live) Wake(planted);
  return planted;
}

void World::ReplaceScene(std::unique_ptr<Node> scene) {
  // Retired while the old tree still stands, so `OnDestroy` can reach its neighbours. The new
  // camera is in place before the new scene wakes.
  Retire(*_scene);
  _scene = std::move(scene);
  _camera = std::make_unique<Camera>();
  Wake(*_scene);
}

void World::MarkLive(Node& node) {
  node._live = true;
  for (const auto& child : node._children) MarkLive(*child);
}

void World::Wake(Node& tree) {
  // The whole tree is marked before any `Awake` runs, so that a node planted in it by an `Awake`
  // is woken at once.
  MarkLive(tree);
  // Listed first, since an `Awake` may move its node elsewhere.
  for (Component* component : tree.GetAllInChildren<Component>()) Wake(*component);
}

void World::Wake(Component& component) {
  // A component can be reached both through its tree and through `_unwoken`; the flag, set before
  // the call, keeps `Awake` from running twice.
  if (component._awake || component._doomed) return;
  component._awake = true;
  component.Awake();
  OnActivated(component);
}

bool World::NeedsSteps(const Component& component) {
  // One that has not started is listed even if it wants no updates, or its `Start` would not run.
  return component._awake && component.isActiveAndEnabled() &&
         (!component._started || component._wantsUpdate || component._wantsLateUpdate);
}

bool World::CanStep(const Ref<Component>& component) {
  return component && !component->_doomed && component->isActiveAndEnabled();
}

void World::OnActivated(Component& component) {
  if (component._listed || !NeedsSteps(component)) return;
  component._listed = true;
  _stepping.emplace_back(component);
}

// The loops below go by index, since any step may add to the lists.

void World::RunStarts() {
  // Late-attached components wake first, so they can still start in this same run.
  for (size_t i = 0; i < _unwoken.size(); ++i) {
    if (_unwoken[i]) Wake(*_unwoken[i]);
  }
  _unwoken.clear();

  for (size_t i = 0; i < _stepping.size(); ++i) {
    if (!CanStep(_stepping[i]) || _stepping[i]->_started) continue;
    _stepping[i]->_started = true;
    _stepping[i]->Start();
  }
}

void World::RunUpdates() {
  for (size_t i = 0; i < _stepping.size(); ++i) {
    if (CanStep(_stepping[i]) && _stepping[i]->_started) _stepping[i]->Update();
  }
}

void World::RunLateUpdates() {
  for (size_t i = 0; i < _stepping.size(); ++i) {
    if (CanStep(_stepping[i])) _stepping[i]->LateUpdate();
  }
  // Pruning waits until the walk is over, as erasing earlier would shift the indexes. Clearing
  // `_listed` lets `OnActivated` list the component again later.
  std::erase_if(_stepping, [](const Ref<Component>& component) {
    if (!component) return true;
    component->_listed = NeedsSteps(*component);
    return !component->_listed;
  });
}

void World::Doom(Node& node) {
  // `CanStep` refuses these from now on, though the node stays in its tree until `RunDestruction`.
  for (Component* component : node.GetAllInChildren<Component>()) component->_doomed = true;
  _doomedNodes.emplace_back(node);
}

void World::Doom(Component& component) {
  component._doomed = true;
  _doomedComponents.emplace_back(component);
}

void World::RunDestruction() {
  // An `OnDestroy` may doom more, hence the loop. Each queue is emptied before it is walked, so
  // new entries don't disturb the iteration.
  while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
      if (!doomed) continue;
      Retire(*doomed);
      std::erase_if(doomed->node()._components,
                    [target = doomed.get()](const auto& own) { return own.get() == target; });
    }
    for (const Ref<Node>& doomed : std::exchange(_doomedNodes, {})) {
      // A node without a parent is a root or has been detached already, for instance when it was
      // doomed twice.
      if (!doomed || !doomed->parent()) continue;
      Retire(*doomed);
      doomed->Detach();
    }
  }
}

void World::Retire(Node& node) {
  for (size_t i = 0; i < node._children.size(); ++i) Retire(*node._children[i]);
  for (size_t i = 0; i < node._components.size(); ++i) Retire(*node._components[i]);
}

void World::Retire(Component& component) {
  // A component that never woke gets no `OnDestroy`.
  if (component._awake) component.OnDestroy();
  component.StopAllRoutines();
}

std::vector<Ref<Component>> World::AllComponents() const {
  std::vector<Ref<Component>> all;
  for (const Node* root : {_persistent.get(), _scene.get()}) {
    for (Component* component : root->GetAllInChildren<Component>()) all.emplace_back(component);
  }
  return all;
}

void World::BroadcastFocus(bool hasFocus) {
  for (const Ref<Component>& component : AllComponents()) {
    if (CanStep(component) && component->_awake) component->OnApplicationFocus(hasFocus);
  }
}

void World::BroadcastQuit() {
  for (const Ref<Component>& component : AllComponents()) {
    // Unlike the focus call, this one also reaches inactive and doomed components.
    if (component && component->_awake) component->OnApplicationQuit();
  }
}

}  // namespace zerrow
