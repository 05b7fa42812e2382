/*
 * Runs the game frame by frame on a clock that moves only when told to. Launch stacks the
 * transport, the watched client and the runtime on top of the clock, backend and installation,
 * which outlive a restart. Input is handed to the runtime and then stepped, so it has been
 * delivered by the time the call returns. Lookups by path read the node tree and what is on
 * screen, and run no frames.
 */
#include "tools/playtest/headless_game.h"

#include <thread>

#include "app/registry.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/data_files.h"
#include "platform/ui/canvas.h"

namespace zerrow {
namespace {

constexpr double kFrameSeconds = 1.0 / HeadlessGame::kFramesPerSecond;

bool IsAt(const Node& node, std::string_view path) {
  // The name is compared first because it is cheap. The slashes keep matches to whole names:
  // "Hud/Play" finds "Main/Hud/Play" but not "Main/BigHud/Play".
  return path.ends_with(node.name) && ("/" + node.path()).ends_with("/" + std::string(path));
}

const Node* FindActive(const Node& node, std::string_view path) {
  if (!node.activeSelf()) return nullptr;
  if (IsAt(node, path)) return &node;
  for (const auto& child : node.children()) {
    if (const Node* found = FindActive(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : _options(std::move(options)),
      _clock(_options.realNetwork ? SystemClock().Now() : SimulatedClock::kDefaultStart),
      _installation({.dataDir = _options.dataDir, .locale = _options.locale, .opensUrls = false}) {
  // Must come before Launch, which picks the transport by whether there is a backend.
  if (!_options.realNetwork) {
    _backend = std::make_unique<devserver::Backend>(
        devserver::BackendOptions{.clock = [this] { return _clock.Now() - _deviceClockLead; },
                                  .seed = _options.seed,
                                  .dataDir = DataPath(_options.dataDir, "backend")});
  }
  Launch();
}

// Members end in reverse order of declaration, so the runtime goes before the HTTP layers and the
// clock it was given.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Launch() {
  if (_backend) {
    _transport = std::make_unique<InProcessHttp>(*_backend, _clock);
  } else {
    _transport = std::make_unique<CurlHttpClient>(_options.config.caFile);
  }
  _watchedHttp = std::make_unique<WatchedHttp>(*_transport, _watcher);
  RuntimeOptions options = _installation.Connect(_clock, *_watchedHttp);
  options.screenSize = _options.size;
  // A restarted game draws other numbers than the last one, yet the same in a repeated run: seed
  // 1, restarted at frame 600, gives 601.
  options.seed = _options.seed + _frames;
  _runtime = std::make_unique<Runtime>(options);
  RegisterGame(_runtime->resources(), _options.config.game);
  Scenes::LoadAsync(kFirstScene);
}

void HeadlessGame::Restart() {
  // Ended first, since Launch replaces the client it was given, and would build the new runtime
  // while the old one still lived.
  _runtime.reset();
  Launch();
}

void HeadlessGame::Step() {
  // While a real server has yet to answer, a frame takes at least its real length, or simulated
  // time would run far ahead of the reply.
  if (!_backend && _watchedHttp->IsBusy()) std::this_thread::sleep_for(FromSeconds(kFrameSeconds));
  ++_frames;
  _clock.Advance(kFrameSeconds);
  _runtime->Step(static_cast<float>(kFrameSeconds));
}

void HeadlessGame::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool HeadlessGame::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Tested before the first step and after each one: 1 second allows 60 steps and 61 tests, and 0
  // seconds is a single test.
  for (auto left = std::llround(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void HeadlessGame::Down(Vec2 pixel) {
  _runtime->PointerDown(pixel);
  Step();
}

void HeadlessGame::Move(Vec2 pixel) {
  _runtime->PointerMove(pixel);
  Step();
}

void HeadlessGame::Up() {
  _runtime->PointerUp();
  Step();
}

void HeadlessGame::Tap(Vec2 pixel) {
  Down(pixel);
  Up();
}

void HeadlessGame::Back() {
  for (const bool down : {true, false}) {
    _runtime->BackKey(down);
    Step();
  }
}

void HeadlessGame::Type(std::string text) {
  _runtime->Type(std::move(text));
  Step();
}

void HeadlessGame::SetFocus(bool hasFocus) {
  _runtime->SetFocus(hasFocus);
  Step();
}

void HeadlessGame::MoveDeviceClock(double seconds) {
  _clock.Advance(seconds);
  // The backend's clock subtracts the lead, so both moves cancel out there: an hour forward for
  // the game is no time at all for the server.
  _deviceClockLead += FromSeconds(seconds);
}

std::optional<OfferedControl> HeadlessGame::Control(std::string_view path) const {
  for (const OfferedControl& control : OfferedControls()) {
    if (IsAt(*control.node, path)) return control;
  }
  return std::nullopt;
}

std::optional<Vec2> HeadlessGame::Locate(std::string_view path) const {
  if (const auto control = Control(path)) return control->spot;
  for (const Node* root : {&_runtime->world().persistent(), &_runtime->world().scene()}) {
    const Node* node = FindActive(*root, path);
    // A node outside any canvas has no place on screen, so the search goes on to the next root.
    if (const Canvas* canvas = node ? node->GetInParents<Canvas>() : nullptr) {
      return (canvas->ToScreen() * node->worldTransform()).Point(node->rect().centre());
    }
  }
  return std::nullopt;
}

bool HeadlessGame::Tap(std::string_view path) {
  const std::optional<Vec2> pixel = Locate(path);
  if (pixel) Tap(*pixel);
  return pixel.has_value();
}

std::string HeadlessGame::Text(std::string_view path) const {
  for (const VisibleText& visible : VisibleTexts()) {
    if (IsAt(*visible.node, path)) return visible.text;
  }
  return {};
}

bool HeadlessGame::ShowsText(std::string_view text) const {
  const std::vector<VisibleText> texts = VisibleTexts();
  // The whole text must match: "Play" is not found in "Play now".
  return std::any_of(texts.begin(), texts.end(),
                     [text](const VisibleText& visible) { return visible.text == text; });
}

Offscreen& HeadlessGame::screen() {
  if (!_screen) _screen = std::make_unique<Offscreen>(_options.size);
  return *_screen;
}

void HeadlessGame::Shot(const std::string& pngFile) {
  screen().DrawFrame();
  screen().SavePng(pngFile);
}

}  // namespace zerrow
