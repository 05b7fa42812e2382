/*
 * Moves content with the finger inside its limits, then lets it glide on. Drag events move it at
 * once and add up their offsets. Once a frame `Update` blends that sum into a velocity, or spends
 * the velocity after release.
 */
#include "platform/ui/scroll_view.h"

#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kStillSpeed = 5;
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

// With a view from 0 to 100 and content 300 wide placed at 0, x may run from -200 to 0.
Rect ScrollView::Limits() const {
  if (limits) return *limits;
  const Rect view = node().rect();
  const Rect placed = content->localTransform().Bounds(content->rect());
  const Vec2 low = content->localPosition + view.max - placed.max;
  const Vec2 high = content->localPosition + view.min - placed.min;
  // Content smaller than the view rests at its top left.
  return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

float ScrollView::horizontalNormalizedPosition() const {
  const Rect range = Limits();
  return range.size().x > 0 ? (range.max.x - content->localPosition.x) / range.size().x : 0;
}

void ScrollView::MoveBy(Vec2 offset) {
  const Rect range = Limits();
  Vec2& position = content->localPosition;
  if (horizontal) position.x = std::min(std::max(position.x + offset.x, range.min.x), range.max.x);
  if (vertical) position.y = std::min(std::max(position.y + offset.y, range.min.y), range.max.y);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Transform toWorld = node().worldTransform();
  // Adding the origin cancels the node's translation, so only its rotation and scale act on the
  // delta.
  const Vec2 offset = toWorld.InversePoint(toWorld.origin + event.delta);
  _draggedThisFrame += offset;
  MoveBy(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::Update() {
  const float seconds = Time::Delta();
  // Emptied before the return, so that drags without inertia don't pile up.
  const Vec2 dragged = std::exchange(_draggedThisFrame, {});
  if (!inertia || seconds <= 0) return;
  if (_dragging) {
    // A finger held still sheds speed before release: 1000 becomes 600, then 360.
    _velocity = Lerp(_velocity, dragged / seconds, kSpeedSmoothing);
  } else if (_velocity.Length() > kStillSpeed) {
    MoveBy(_velocity * seconds);
    // Two frames of half a second leave 5%, just as one whole second does.
    _velocity = _velocity * std::pow(kSpeedLeftAfterASecond, seconds);
  }
}

}  // namespace zerrow
