#include "shell/panoramic_manager.h"

namespace zerrow {
namespace {

constexpr float kTallScreenAspect = 0.56f;

void MatchOnWidth(Canvas& canvas) {
  canvas.SetScaler({.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0});
}

}  // namespace

void PanoramicManager::Awake() {
  if (Camera::main()->aspect() >= kTallScreenAspect) return Destroy(node());
  if (!Register()) return;
  SceneRescaler();
  Scenes::Loaded().AddListener(*this, [this] {
    panoramicCanvas->EnsureCamera();
    SceneRescaler();
  });
  // The services create their canvases on first use, long after any scene load.
  Canvas::Created().AddListener(*this, MatchOnWidth);
}

void PanoramicManager::SceneRescaler() {
  const auto& canvases = Canvas::All();
  _canvasList.assign(canvases.begin(), canvases.end());
  for (const Ref<Canvas>& canvas : _canvasList) MatchOnWidth(*canvas);
}

}  // namespace zerrow
