/*
 * Edits text by whole UTF-8 letters and passes it to the label after each change. The cursor is
 * added for the label alone, never to the stored text.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/label.h"

namespace zerrow {

void InputField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void InputField::Type(std::string_view typed) {
  // Later bytes of a letter have the top bits 10, so erasing a two-byte letter pops one such byte
  // and then its first.
  const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
  const auto eraseLetter = [&] {
    while (!_text.empty() && continuesLetter(_text.back())) _text.pop_back();
    if (!_text.empty()) _text.pop_back();
  };
  for (const char byte : typed) {
    if (byte == '\b') {
      eraseLetter();
    } else {
      _text += byte;
    }
  }
  while (_text.size() > maxBytes) eraseLetter();
  Show();
}

void InputField::SetFocused(bool focused) {
  _focused = focused;
  Show();
}

void InputField::Show() {
  if (label) label->SetText(_focused ? _text + "|" : _text);
}

}  // namespace zerrow
