/*
 * Lists the canvases that have woken and converts their units to pixels. Each scale comes from the
 * outermost canvas, so a scaler set on a nested one is only stored. FitToScreen likewise leaves
 * nested nodes alone.
 */
#include "platform/ui/canvas.h"

#include "platform/runtime/frame.h"
#include "platform/runtime/run_scoped.h"

namespace zerrow {
namespace {

RunScoped<std::vector<Canvas*>> canvases;
RunScoped<Event<Canvas&>> created;

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return *canvases; }
Event<Canvas&>& Canvas::Created() { return *created; }

Canvas::~Canvas() {
  if (_registered) std::erase(*canvases, this);
}

void Canvas::Awake() {
  _registered = true;
  canvases->push_back(this);
  FitToScreen();
  created->Invoke(*this);
}

void Canvas::SetScaler(const CanvasScaler& scaler) {
  _scaler = scaler;
  FitToScreen();
}

const Canvas& Canvas::Outermost() const {
  const Canvas* outer = node().parent() ? node().parent()->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Outermost() : *this;
}

float Canvas::pixelsPerUnit() const {
  // A geometric blend of both ratios. With the default scaler a 1080 by 2400 screen gives 2400 /
  // 1920 = 1.25, which makes the canvas 864 units wide.
  const auto& [reference, match] = Outermost()._scaler;
  const Vec2 screen = Screen::Size();
  return std::pow(screen.x / reference.x, 1 - match) * std::pow(screen.y / reference.y, match);
}

Transform Canvas::ToScreen() const {
  const float scale = pixelsPerUnit();
  return Transform::Of(Screen::Size() / 2, 0, {scale, -scale});
}

void Canvas::FitToScreen() {
  if (&Outermost() != this) return;
  node().stretch = {};
  node().size = Screen::Size() / pixelsPerUnit();
}

}  // namespace zerrow
