#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/resources.h"
#include "platform/runtime/scenes.h"
#include "platform/ui/painter.h"

namespace zerrow {

class World;

// Builds the next scene beside the active one and rasterises its pictures a batch a frame. The
// number of frames is fixed, so a load takes the same game time with or without a screen.
class SceneLoader {
 public:
  std::shared_ptr<const SceneLoad> Begin(Template scene);
  bool isLoading() const { return _job.has_value(); }
  void Cancel();

  // `painter` may be null. True when the scene has changed.
  bool Step(World& world, Painter* painter);

  Event<> loaded;

 private:
  struct Job {
    Template scene;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::unique_ptr<Node> root = {};
    std::vector<Raster> rasters = {};
    size_t batchesDone = 0;
  };

  std::optional<Job> _job;
};

}  // namespace zerrow
