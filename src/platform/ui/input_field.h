#pragma once

#include <string>
#include <string_view>

#include "platform/ui/pointer_handler.h"

namespace zerrow {

class Label;

// One line of typed text, shown on `label`. A touch gives it the keyboard; a touch elsewhere takes
// the keyboard away.
class InputField final : public PointerHandler {
 public:
  Label* label = nullptr;
  size_t maxBytes = 32;

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  // Appends UTF-8 text; a "\b" in it erases a letter.
  void Type(std::string_view typed);
  void SetFocused(bool focused);

 private:
  void Show();

  std::string _text;
  bool _focused = false;
};

}  // namespace zerrow
