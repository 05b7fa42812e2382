#pragma once

namespace zerrow {

class AnalyticsService;
class AttributionService;
class AudioOutput;
class Clock;
class CloudMessaging;
class Device;
class HttpClient;
class Preferences;
class PushService;
class StoreService;

// The game's ways to the outside. They outlive the runtime.
struct Services {
  Clock* clock = nullptr;
  HttpClient* http = nullptr;
  Preferences* preferences = nullptr;
  Device* device = nullptr;
  PushService* push = nullptr;
  AttributionService* attribution = nullptr;
  CloudMessaging* messaging = nullptr;
  AnalyticsService* analytics = nullptr;
  StoreService* store = nullptr;
  AudioOutput* audio = nullptr;  // null means silence
};

const Services& services();

}  // namespace zerrow
