#include <malloc.h>

#include <random>

#include "app/command_line.h"
#include "app/config.h"
#include "app/installation.h"
#include "app/registry.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/window.h"
#include "platform/services/clock.h"

namespace zerrow {
namespace {

constexpr int kLargeBlockBytes = 128 * 1024;
constexpr int kSpareBytes = 16 * 1024 * 1024;

void Play(const AppConfig& config, const std::string& dataDir) {
  // Left to adapt, the allocator would keep the memory of pictures that have been freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // The small blocks that each frame takes and frees must not go back to the system every time.
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);

  Window window("Zerrow", "common/police_badge");
  const auto audio = OpenMixerOutput();
  Installation installation({.dataDir = dataDir});
  SystemClock clock;
  CurlHttpClient http(config.caFile);

  RuntimeOptions options = installation.Connect(clock, http);
  options.services.audio = audio.get();
  options.screenSize = window.pixelSize();
  options.painter = &window.painter();
  options.seed = std::random_device()();

  Runtime runtime(options);
  RegisterGame(runtime.resources(), config.game);
  // Likewise, what a scene leaves behind goes back to the system.
  Scenes::Loaded().AddListener(runtime.world().persistent(), [] { malloc_trim(0); });
  Scenes::LoadAsync(kFirstScene);
  window.Run(runtime);
}

}  // namespace
}  // namespace zerrow

int main(int argc, char** argv) {
  using namespace zerrow;
  std::string configFile;
  std::string dataDir;
  CLI::App options("A police-themed bar slot machine, played for virtual coins.", "zerrow");
  options.add_option("--config", configFile, "The configuration file")->required();
  options.add_option("--data-dir", dataDir, "Where the preferences are kept");
  return RunProgram(options, argc, argv, [&] {
    Play(AppConfig::Load(configFile), dataDir.empty() ? DefaultDataDir() : dataDir);
    return 0;
  });
}
