#pragma once

#include <vector>

#include "platform/runtime/single_instance.h"
#include "platform/ui/canvas.h"

namespace zerrow {

// On a tall screen, makes every canvas fit the reference's width instead of its height, for the
// whole run. On any other it destroys itself, so check `IsInstanceNull` before asking for it.
class PanoramicManager final : public SingleInstance<PanoramicManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/PanoramicManager";

  Canvas* panoramicCanvas = nullptr;

  void SceneRescaler();

 private:
  void Awake() override;

  std::vector<Ref<Canvas>> _canvasList;  // those of the last rescale
};

}  // namespace zerrow
