/*
 * Declares local versions of push, attribution, cloud messaging and analytics. Events to track go
 * into a TrackingLog, and requests that expect an answer put a callback in a CallbackQueue, which
 * the owner drains through Poll. Push holds its answers back until Initialize, while cloud
 * messaging and analytics do not. The accessors let a caller see what the services were given.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/desktop/tracking_log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/callback_queue.h"
#include "platform/services/cloud_messaging.h"
#include "platform/services/push_service.h"

// The outside services, played on this machine. What they are given goes to a log in the data
// folder (or to memory alone, without a folder) and nowhere else. Keys are never written down.
namespace zerrow {

// The player id is a random GUID kept in the data folder. Notifications are logged, not delivered.
class LocalPushService final : public PushService {
 public:
  explicit LocalPushService(const std::string& dataDir = {});

  // Ignores its arguments and only opens the gate for Poll, so the observers are not kept or
  // called.
  void Initialize(const std::string& appId, InFocusDisplay display, Observers observers) override;
  // The first value is fixed, and the second turns true with Initialize.
  SubscriptionState GetPermissionSubscriptionState() override { return {true, _isInitialized}; }
  void RequestIds(IdsCallback onIds) override;
  void SendTag(const std::string& key, const std::string& value) override;
  void PostNotification(const PushNotification& notification, PostCallback onAnswer) override;
  void ClearNotifications() override;
  void Poll() override;

  const std::string& playerId() const { return _playerId; }
  const std::map<std::string, std::string>& tags() const { return _tags; }
  const std::optional<PushNotification>& lastPosted() const { return _lastPosted; }
  const std::deque<TrackedEvent>& events() const { return _log.events(); }

 private:
  std::string _playerId;
  bool _isInitialized = false;
  // The last value sent under each key. The constructor does not load any, so it holds the tags
  // sent through this object alone.
  std::map<std::string, std::string> _tags;
  std::optional<PushNotification> _lastPosted;
  TrackingLog _log;
  // Declared last, so it is destroyed first, before the members that its callbacks read.
  CallbackQueue _answers;
};

class LocalAttributionService final : public AttributionService {
 public:
  // What the setters were given, held in memory. TrackEvent passes none of it to the log.
  struct Setup {
    std::string customerUserId;
    std::string developerKey;
    std::string appId;
    std::string uninstallToken;
    bool isDebug = false;
    bool isInitialized = false;
  };

  explicit LocalAttributionService(const std::string& dataDir = {});

  void SetCustomerUserId(const std::string& id) override { _setup.customerUserId = id; }
  void SetDeveloperKey(const std::string& key) override { _setup.developerKey = key; }
  void SetDebug(bool enabled) override { _setup.isDebug = enabled; }
  void SetAppId(const std::string& appId) override { _setup.appId = appId; }
  // Both arguments are dropped, so setup() shows an app id and a key only if their own setters
  // were called.
  void Initialize(const std::string&, const std::string&) override { _setup.isInitialized = true; }
  void TrackEvent(const std::string& name, const EventParameters& values) override;
  void SetUninstallToken(const std::string& token) override { _setup.uninstallToken = token; }

  const Setup& setup() const { return _setup; }
  const std::deque<TrackedEvent>& events() const { return _log.events(); }

 private:
  Setup _setup;
  TrackingLog _log;
};

// Has one random token for the run.
class LocalCloudMessaging final : public CloudMessaging {
 public:
  LocalCloudMessaging();

  void SubscribeToToken(TokenCallback onToken) override;
  void Poll() override { _answers.Run(); }

  const std::string& token() const { return _token; }

 private:
  // Set in the constructor and not changed after, so every subscriber gets the same token.
  std::string _token;
  CallbackQueue _answers;
};

class LocalAnalyticsService final : public AnalyticsService {
 public:
  explicit LocalAnalyticsService(const std::string& dataDir = {});

  void CheckAndFixDependencies(CheckCallback onChecked) override;
  // There is nothing to start, as LogEvent works from construction on.
  void Start() override {}
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void Poll() override { _answers.Run(); }

  // What the dependency check will find.
  void SetAvailable(bool available) { _isAvailable = available; }
  const std::deque<TrackedEvent>& events() const { return _log.events(); }

 private:
  bool _isAvailable = true;
  TrackingLog _log;
  CallbackQueue _answers;
};

}  // namespace zerrow
