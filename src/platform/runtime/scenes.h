#pragma once

#include <memory>
#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/node.h"

namespace zerrow {

struct SceneLoad {
  float progress = 0;   // climbs to 0.9 while the scene's pictures are prepared, then jumps to 1
  bool isDone = false;  // also when a later load took its place
};

namespace Scenes {

// Over the next few frames prepares the scene, then swaps it for the active one at the end of a
// frame. Throws for a name that is not registered.
std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);

const std::string& ActiveName();
Node& ActiveRoot();
bool IsLoading();

// Raised once the new scene's `Awake` steps have run.
Event<>& Loaded();

}  // namespace Scenes

// What the scene is seen through. Every scene gets its own when it loads.
class Camera final : public Object {
 public:
  static Camera* main();

  // The screen's width over its height.
  float aspect() const;
};

}  // namespace zerrow
