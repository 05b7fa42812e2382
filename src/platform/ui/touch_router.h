#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/input_field.h"
#include "platform/ui/pointer_handler.h"

namespace zerrow {

// Follows the finger, and turns what it does into the events of pointer handlers.
class TouchRouter {
 public:
  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up();
  // Lifts the finger without a click.
  void Cancel();
  void Type(std::string_view text);

 private:
  using Handlers = std::vector<Ref<PointerHandler>>;

  PointerEvent EventNow() const;
  void BeginDrag();
  void GiveKeyboardTo(InputField* field);

  Vec2 _pixel;
  Vec2 _dragFrom;  // where the finger went down, or was at the last drag event
  Transform _worldToScreen;
  Ref<Node> _touched;
  Handlers _pressed;
  Handlers _dragged;
  Ref<InputField> _keyboardOwner;
};

}  // namespace zerrow
