#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/config.h"
#include "app/installation.h"
#include "devserver/backend.h"
#include "platform/desktop/offscreen.h"
#include "platform/services/clock.h"
#include "platform/ui/stage.h"
#include "tools/playtest/in_process_http.h"
#include "tools/playtest/watched_http.h"

namespace zerrow {

struct HeadlessOptions {
  AppConfig config = {.game = {.apiKey = devserver::kDefaultApiKey}, .caFile = {}};
  bool realNetwork = false;  // or else the development backend, in this process
  std::string dataDir = {};  // without one, a new install that lives in memory
  uint64_t seed = 1;
  Vec2 size{1080, 1920};
  std::string locale = "es_ES";
};

// The real game without a window, on a simulated clock. Nothing of it has run before the first
// step, so the backend and the preferences can still be arranged after construction.
class HeadlessGame {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  // Kills the game wherever it is, requests under way included, and starts it again on the same
  // data. The in-process transport is a new one, with an empty log and no interceptor.
  void Restart();

  void Step();
  void Wait(double seconds);
  // Steps until the condition holds; false when it has not within that much game time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

  // Each of these runs the frames that deliver it. Positions are pixels.
  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up();
  void Tap(Vec2 pixel);
  void Back();
  void Type(std::string text);
  void SetFocus(bool hasFocus);
  // As a player would in the device's settings: the in-process backend keeps the true time.
  void MoveDeviceClock(double seconds);

  // A path may leave out its beginning: "Play" finds "Main/Hud/Play".
  std::optional<OfferedControl> Control(std::string_view path) const;
  // Where a finger would go for it: an offered control, or else the middle of any active node.
  std::optional<Vec2> Locate(std::string_view path) const;
  // False when there is no such node. What the touch then hits is decided as for any other.
  bool Tap(std::string_view path);
  // The text on screen at that path; empty when there is none.
  std::string Text(std::string_view path) const;
  bool ShowsText(std::string_view text) const;

  void Shot(const std::string& pngFile);

  bool isInProcess() const { return _backend != nullptr; }
  devserver::Backend& backend() { return *_backend; }
  InProcessHttp& http() { return dynamic_cast<InProcessHttp&>(*_transport); }
  // Hears every response before the game does, across restarts. An empty one removes it.
  void SetWatcher(WatchedHttp::Watcher watcher) { _watcher = std::move(watcher); }
  SimulatedClock& clock() { return _clock; }
  Installation& installation() { return _installation; }
  Runtime& runtime() { return *_runtime; }
  Offscreen& screen();
  uint64_t frames() const { return _frames; }

 private:
  void Launch();

  HeadlessOptions _options;
  SimulatedClock _clock;
  TimeSpan _deviceClockLead{};
  std::unique_ptr<devserver::Backend> _backend;
  Installation _installation;
  std::unique_ptr<HttpClient> _transport;
  WatchedHttp::Watcher _watcher;
  std::unique_ptr<WatchedHttp> _watchedHttp;
  std::unique_ptr<Offscreen> _screen;
  std::unique_ptr<Runtime> _runtime;
  uint64_t _frames = 0;
};

}  // namespace zerrow
