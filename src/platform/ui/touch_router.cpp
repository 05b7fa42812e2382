/*
 * Keeps the state of one touch between `Down` and `Up` or `Cancel`, and sends events to the
 * handlers of the node it began on. A touch starts as a press. Once it moves far enough and a node
 * at or above takes drags, the press ends without a click and the drag handlers take over.
 */
#include "platform/ui/touch_router.h"

#include "platform/ui/canvas.h"
#include "platform/ui/stage.h"

namespace zerrow {
namespace {

// On a canvas drawn at 2 pixels per unit this is 40 pixels.
constexpr float kDragThreshold = 20;  // canvas units

using Handlers = std::vector<Ref<PointerHandler>>;

Handlers HandlersOf(const Node& node) {
  Handlers handlers;
  for (const auto& component : node.components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->enabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// From the node upwards, the handlers of the first one that takes drags.
Handlers DragHandlersOver(const Node* node) {
  for (; node; node = node->parent()) {
    Handlers handlers = HandlersOf(*node);
    for (const auto& handler : handlers) {
      // All enabled handlers of that node are returned, including those that don't take drags
      // themselves.
      if (handler->TakesDrags()) return handlers;
    }
  }
  return {};
}

void Send(const Handlers& handlers, void (PointerHandler::*step)(const PointerEvent&),
          const PointerEvent& event) {
  for (const auto& handler : handlers) {
    // Tested just before each call, since a Ref can become empty after it was stored.
    if (handler) (*handler.*step)(event);
  }
}

}  // namespace

PointerEvent TouchRouter::EventNow() const {
  const Vec2 position = _worldToScreen.InversePoint(_pixel);
  // The target is what lies under the finger now, which may differ from the node first touched.
  return {position, position - _worldToScreen.InversePoint(_dragFrom), HitTest(_pixel)};
}

void TouchRouter::Down(Vec2 pixel) {
  // Ends any unfinished touch first, while `_pixel` still holds its last position.
  Cancel();
  _pixel = _dragFrom = pixel;
  _touched = HitTest(pixel);
  GiveKeyboardTo(_touched ? _touched->Get<InputField>() : nullptr);
  if (!_touched) return;

  // Kept for the whole touch, so positions stay in this canvas's space even when the finger passes
  // over another.
  _worldToScreen = _touched->GetInParents<Canvas>()->ToScreen();
  _pressed = HandlersOf(*_touched);
  Send(_pressed, &PointerHandler::OnPointerDown,
       {_worldToScreen.InversePoint(pixel), {}, _touched.get()});
}

void TouchRouter::Move(Vec2 pixel) {
  _pixel = pixel;
  // `_touched` is cleared when a drag begins, so this happens once. If nothing takes drags it
  // stays set, and a click is still possible.
  if (_touched && EventNow().delta.Length() > kDragThreshold) BeginDrag();
  if (_dragged.empty()) return;

  Handlers listening = _dragged;
  // A disabled handler misses drag events but stays in `_dragged`, so it still hears the end.
  std::erase_if(listening, [](const auto& handler) { return !handler || !handler->enabled(); });
  Send(listening, &PointerHandler::OnDrag, EventNow());
  // The next delta covers only the new step: moving to 25 and then 30 sends 25, then 5.
  _dragFrom = pixel;
}

void TouchRouter::BeginDrag() {
  _dragged = DragHandlersOver(_touched.get());
  if (_dragged.empty()) return;
  _touched = nullptr;
  const PointerEvent event = EventNow();
  Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, event);
  Send(_dragged, &PointerHandler::OnBeginDrag, event);
}

void TouchRouter::Up() {
  // Skips the hit test, which walks every canvas, when nobody is listening.
  if (_pressed.empty() && _dragged.empty()) {
    _touched = nullptr;
    return;
  }
  const PointerEvent event = EventNow();
  // State is moved out before handlers run, so a handler that calls back into the router finds the
  // touch already over.
  const Ref<Node> touched = std::exchange(_touched, nullptr);
  const Handlers pressed = std::exchange(_pressed, {});
  Send(pressed, &PointerHandler::OnPointerUp, event);
  // A click needs the finger to rise over the node it went down on.
  if (touched && touched.get() == event.target)
    Send(pressed, &PointerHandler::OnPointerClick, event);
  Send(std::exchange(_dragged, {}), &PointerHandler::OnEndDrag, event);
}

void TouchRouter::Cancel() {
  // Without a touched node, `Up` sends no click.
  _touched = nullptr;
  Up();
}

void TouchRouter::Type(std::string_view text) {
  if (_keyboardOwner && _keyboardOwner->isActiveAndEnabled()) _keyboardOwner->Type(text);
}

void TouchRouter::GiveKeyboardTo(InputField* field) {
  // The old field loses focus before the new one gains it, so touching the same field again leaves
  // it focused.
  if (_keyboardOwner) _keyboardOwner->SetFocused(false);
  _keyboardOwner = field;
  if (field) field->SetFocused(true);
}

}  // namespace zerrow
