#pragma once

#include <memory>
#include <string>

#include "platform/runtime/math.h"

namespace zerrow {

class Painter;
class Runtime;

// A portrait window that stands in for a phone: the mouse is the finger, Escape is the back key,
// and the window's focus is the app's.
class Window {
 public:
  // As tall as fits the display. Throws when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  Vec2 pixelSize() const;
  Painter& painter();

  // Runs and draws frames until the window is closed or the game quits.
  void Run(Runtime& runtime);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace zerrow
