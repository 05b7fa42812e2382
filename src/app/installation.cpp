/*
 * Builds the desktop services around one data folder and lends them to a runtime. Connect hands
 * out the addresses of members, so the Installation, the clock and the HTTP client must all
 * outlive the runtime. Audio, painter, screen size and seed are left for the caller to fill in.
 */
#include "app/installation.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/data_files.h"
#include "platform/services/http_client.h"

namespace zerrow {

Installation::Installation(const DeviceOptions& options)
    : preferences(DataPath(options.dataDir, "preferences.json")),
      device(options),
      push(options.dataDir),
      attribution(options.dataDir),
      analytics(options.dataDir),
      store(options.dataDir) {}

RuntimeOptions Installation::Connect(Clock& clock, HttpClient& http) {
  store.BeginRun();
  return {.services = {.clock = &clock,
                       .http = &http,
                       .preferences = &preferences,
                       .device = &device,
                       .push = &push,
                       .attribution = &attribution,
                       .messaging = &messaging,
                       .analytics = &analytics,
                       .store = &store},
          .pollables = {&http, &push, &messaging, &analytics, &store}};
}

std::string DefaultDataDir() {
  // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/zerrow;
  // otherwise HOME=/home/me gives /home/me/.local/share/zerrow.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::string(data) + "/zerrow";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/zerrow";
  }
  throw std::runtime_error("no home folder; give --data-dir");
}

}  // namespace zerrow
