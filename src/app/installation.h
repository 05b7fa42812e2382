#pragma once

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_services.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/runtime/runtime.h"

namespace zerrow {

// The game's place on this machine: the services whose state lies in the data folder.
struct Installation {
  explicit Installation(const DeviceOptions& options);

  // The options of a new runtime that uses these services and the two given.
  RuntimeOptions Connect(Clock& clock, HttpClient& http);

  FilePreferences preferences;
  DesktopDevice device;
  LocalPushService push;
  LocalAttributionService attribution;
  LocalCloudMessaging messaging;
  LocalAnalyticsService analytics;
  SandboxStore store;
};

// The user's own, by the XDG convention.
std::string DefaultDataDir();

}  // namespace zerrow
