#pragma once

#include "platform/runtime/node.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace zerrow {

// Behaviour attached to a node. The runtime calls the private steps below; override the ones you
// need. `node()` is not yet set in a constructor.
class Component : public Object {
 public:
  ~Component() override;

  Node& node() const { return *_node; }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _enabled && _node->activeInHierarchy(); }

  // Runs the routine up to its first wait. It goes on until it ends, is stopped or this component
  // is destroyed; switching the node off does not stop it.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Node;
  friend class World;

  // Once the whole tree has been built and wired, whether or not the node is active.
  virtual void Awake() {}
  // Once, in the first frame that finds the component active and enabled.
  virtual void Start() {}
  // Every frame after `Start` while active and enabled. The defaults take themselves off the list.
  virtual void Update() { _wantsUpdate = false; }
  // Likewise, after the frame's routines and tweens.
  virtual void LateUpdate() { _wantsLateUpdate = false; }
  // No frame runs between losing the focus and getting it back.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  // Not called when the runtime shuts down.
  virtual void OnDestroy() {}

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _listed = false;
  bool _doomed = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
  bool _ownsRoutines = false;
};

}  // namespace zerrow
