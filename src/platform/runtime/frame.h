#pragma once

#include <cstdint>
#include <utility>

#include "platform/runtime/math.h"

// What the running frame knows: time, chance, the screen, the back key and the application.
namespace zerrow {

// Game time, which stands still while the app is in the background. The date and the time of day
// come from `services().clock`.
namespace Time {
float Delta();
double Now();
uint64_t FrameCount();
}  // namespace Time

namespace Random {
// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

template <class List>
auto Pick(const List& list) {
  return list[Range(0, static_cast<int>(list.size()))];
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[i], list[Range(0, i + 1)]);
  }
}
}  // namespace Random

namespace Screen {
Vec2 Size();  // in pixels
}  // namespace Screen

namespace Input {
bool BackPressed();  // went down in this frame
bool BackHeld();
// Off, only the first finger counts. A mouse is one finger either way.
void SetMultiTouchEnabled(bool enabled);
}  // namespace Input

namespace Application {
void SetTargetFrameRate(int framesPerSecond);
void Quit();
}  // namespace Application

}  // namespace zerrow
