#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/scenes.h"

namespace zerrow {

// How canvas units become pixels.
struct CanvasScaler {
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 1;  // 0 keeps the reference's width on screen, 1 its height
};

// A layer of the screen: all below its node is drawn and touched in `sortingOrder`, higher in
// front. An outermost canvas keeps its node as large as the screen. One inside another only lifts
// its branch to its own order.
class Canvas final : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
  ~Canvas() override;

  // Every canvas that has woken, shown or not, oldest first.
  static const std::vector<Canvas*>& All();
  // Raised as each canvas wakes.
  static Event<Canvas&>& Created();

  int sortingOrder;
  Ref<Camera> worldCamera;

  // A canvas that outlives its scene loses its camera; this gives it the present one.
  void EnsureCamera() {
    if (!worldCamera) worldCamera = Camera::main();
  }

  const CanvasScaler& scaler() const { return _scaler; }
  void SetScaler(const CanvasScaler& scaler);

  float pixelsPerUnit() const;
  // From the world to pixels, whose origin is the top-left corner.
  Transform ToScreen() const;
  void FitToScreen();

 private:
  void Awake() override;
  const Canvas& Outermost() const;

  CanvasScaler _scaler;
  bool _registered = false;
};

// Clips the drawing and the touches of all below its node to the node's rectangle.
class Mask final : public Component {};

}  // namespace zerrow
