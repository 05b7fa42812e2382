/*
 * One global pointer marks the running `Runtime`, through which the rest of the program reaches
 * its state. Input is queued as closures and delivered at the start of the next frame, ahead of
 * services, starts, updates, routines, tweens, late updates and destruction. A finished scene load
 * comes last.
 */
#include "platform/runtime/runtime.h"

#include <stdexcept>

#include "platform/runtime/audio_output.h"
#include "platform/runtime/run_scoped.h"
#include "platform/services/pollable.h"
#include "platform/ui/canvas.h"

namespace zerrow {
namespace {

Runtime* current = nullptr;

// A function's static is built on first use, so static variables in other files can register
// before `main`, whatever their order.
std::vector<std::function<void()>>& ShutdownResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void OnEveryShutdown(std::function<void()> reset) { ShutdownResets().push_back(std::move(reset)); }

const Services& services() { return Runtime::Get().options().services; }

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _random(_options.seed) {
  if (current) throw std::logic_error("a runtime is already running");
  // The members, the world included, are built before this line, so their constructors cannot use
  // `Get`.
  current = this;
}

Runtime::~Runtime() {
  // Routines and the load end before the world is torn down, and `current` is cleared last, so
  // that destructors and resets can still call `Get`.
  _scheduler.StopAll();
  _sceneLoader.Cancel();
  _world.reset();
  for (const auto& reset : ShutdownResets()) reset();
  current = nullptr;
}

Runtime& Runtime::Get() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

void Runtime::Step(float seconds) {
  if (!_hasFocus) {
    // Or a request under way would run into its time-out unseen.
    PollServices();
    return;
  }

  ++_frame.count;
  _frame.delta = seconds;
  _frame.now += seconds;
  _frame.backPressed = false;
  // The exchange empties the queue first, so input that a handler adds waits for the next frame
  // instead of growing the list under the loop.
  for (const auto& deliver : std::exchange(_input, {})) deliver();

  PollServices();
  _world->RunStarts();
  _world->RunUpdates();
  _scheduler.Step();
  _tweens.Step(seconds);
  _world->RunLateUpdates();
  _world->RunDestruction();
  if (_sceneLoader.Step(*_world, _options.painter)) {
    // A scene is never drawn before it has started.
    _world->RunDestruction();
    _world->RunStarts();
  }
}

void Runtime::PollServices() {
  for (Pollable* service : _options.pollables) service->Poll();
}

void Runtime::PointerDown(Vec2 pixel) {
  if (_hasFocus) _input.emplace_back([this, pixel] { _touch.Down(pixel); });
}

void Runtime::PointerMove(Vec2 pixel) {
  if (_hasFocus) _input.emplace_back([this, pixel] { _touch.Move(pixel); });
}

void Runtime::PointerUp() {
  if (_hasFocus) _input.emplace_back([this] { _touch.Up(); });
}

void Runtime::BackKey(bool down) {
  if (!_hasFocus) return;
  _input.emplace_back([this, down] {
    _frame.backHeld = down;
    // A press and release within one frame leave `backHeld` false but `backPressed` true, so a
    // quick tap is not lost.
    _frame.backPressed |= down;
  });
}

void Runtime::Type(std::string text) {
  if (_hasFocus) _input.emplace_back([this, text = std::move(text)] { _touch.Type(text); });
}

void Runtime::SetFocus(bool hasFocus) {
  if (hasFocus == _hasFocus) return;
  _hasFocus = hasFocus;
  if (!hasFocus) {
    // Input from before the loss of focus must not arrive after the return. A release in the
    // background is ignored, so the held key is let go here.
    _input.clear();
    _touch.Cancel();
    _frame.backHeld = false;
  }
  if (AudioOutput* audio = _options.services.audio) audio->SetPaused(!hasFocus);
  _world->BroadcastFocus(hasFocus);
}

void Runtime::Resize(Vec2 screenSize) {
  _options.screenSize = screenSize;
  for (Canvas* canvas : Canvas::All()) canvas->FitToScreen();
}

}  // namespace zerrow
