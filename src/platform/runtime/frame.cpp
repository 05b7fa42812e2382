/*
 * Forwards free functions to the current runtime: time, input and application settings read or
 * write its frame state, and random numbers come from its generator.
 */
#include "platform/runtime/frame.h"

#include "platform/runtime/runtime.h"

namespace zerrow {
namespace {

Runtime::FrameState& Frame() { return Runtime::Get().frame(); }

}  // namespace

float Time::Delta() { return Frame().delta; }
double Time::Now() { return Frame().now; }
uint64_t Time::FrameCount() { return Frame().count; }

// The standard distributions differ between libraries, and a seeded run must not.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because the span between two ints can overflow an int. For 3 to 7 the count
  // is 4, and a draw of 10 gives 3 + 2 = 5.
  const uint64_t count = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Runtime::Get().random()() % count));
}

float Random::Range(float min, float max) {
  // A float holds every whole number up to 2^24 exactly, so the fraction stays below 1.
  constexpr int kSteps = 1 << 24;
  return Lerp(min, max, static_cast<float>(Range(0, kSteps)) / kSteps);
}

Vec2 Screen::Size() { return Runtime::Get().options().screenSize; }

bool Input::BackPressed() { return Frame().backPressed; }
bool Input::BackHeld() { return Frame().backHeld || Frame().backPressed; }
void Input::SetMultiTouchEnabled(bool enabled) { Frame().multiTouch = enabled; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  Frame().targetFrameRate = framesPerSecond;
}
void Application::Quit() { Frame().quitRequested = true; }

}  // namespace zerrow
