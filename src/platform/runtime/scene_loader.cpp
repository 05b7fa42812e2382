/*
 * A load takes ten calls of `Step`: one builds the dormant tree and lists its pictures, eight
 * prepare them, and the last swaps the scene in and raises `loaded`. There is one job at a time,
 * and callers follow it through a shared status that outlives it.
 */
#include "platform/runtime/scene_loader.h"

#include <stdexcept>

#include "platform/runtime/frame.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/stage.h"

namespace zerrow {
namespace {

constexpr size_t kBatches = 8;
constexpr float kPreparedProgress = 0.9f;

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoader::Begin(Template scene) {
  Cancel();
  _job = Job{std::move(scene)};
  return _job->status;
}

void SceneLoader::Cancel() {
  // Whoever waits on the replaced load is released, though its progress may be short of 1.
  if (_job) _job->status->isDone = true;
  _job.reset();
}

bool SceneLoader::Step(World& world, Painter* painter) {
  if (!_job) return false;
  if (!_job->root) {
    _job->root = _job->scene.BuildDormant();
    if (painter) _job->rasters = RastersOf(*_job->root, *painter);
    return false;
  }
  if (_job->batchesDone < kBatches) {
    // Each batch takes every eighth picture: of 20, the first takes 0, 8 and 16. Without a painter
    // the list is empty, so `painter` is not touched, but the frames still pass.
    for (size_t i = _job->batchesDone; i < _job->rasters.size(); i += kBatches) {
      painter->Prepare(_job->rasters[i]);
    }
    // After the fourth batch this gives 0.9 * 4 / 8 = 0.45.
    _job->status->progress = kPreparedProgress * ++_job->batchesDone / kBatches;
    return false;
  }

  // Out of the way first, since the new scene may ask for another as it wakes.
  Job job = std::move(*_job);
  _job.reset();
  *job.status = {.progress = 1, .isDone = true};
  world.ReplaceScene(std::move(job.root));
  loaded.Invoke();
  return true;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name) {
  Runtime& runtime = Runtime::Get();
  const auto found = runtime.resources().scenes().find(name);
  if (found == runtime.resources().scenes().end()) throw std::logic_error("no scene " + name);
  return runtime.sceneLoader().Begin(found->second);
}

const std::string& Scenes::ActiveName() { return ActiveRoot().name; }
Node& Scenes::ActiveRoot() { return Runtime::Get().world().scene(); }
bool Scenes::IsLoading() { return Runtime::Get().sceneLoader().isLoading(); }
Event<>& Scenes::Loaded() { return Runtime::Get().sceneLoader().loaded; }

Camera* Camera::main() { return Runtime::Get().world().camera(); }
float Camera::aspect() const { return Screen::Size().x / Screen::Size().y; }

}  // namespace zerrow
