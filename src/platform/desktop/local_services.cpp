/*
 * Answers the game's service calls locally, by logging what is sent and queueing what is asked. A
 * request posts a callback, which runs when Poll is called and not inside the request. Callbacks
 * that capture this need the service to stay in place while they wait.
 */
#include "platform/desktop/local_services.h"

#include "platform/desktop/data_files.h"
#include "platform/services/json.h"

namespace zerrow {

LocalPushService::LocalPushService(const std::string& dataDir)
    : _playerId(LoadOrCreateId(DataPath(dataDir, "push-player-id"), kGuidShape)),
      _log(DataPath(dataDir, "push.log")) {}

void LocalPushService::Initialize(const std::string&, InFocusDisplay, Observers) {
  _isInitialized = true;
}

void LocalPushService::RequestIds(IdsCallback onIds) {
  _answers.Post([this, onIds = std::move(onIds)] { onIds(_playerId, /*token=*/""); });
}

void LocalPushService::SendTag(const std::string& key, const std::string& value) {
  // A later value replaces the earlier one here, while each call is recorded in the log.
  _tags[key] = value;
  _log.Record({"tag", {{key, value}}});
}

void LocalPushService::PostNotification(const PushNotification& notification,
                                        PostCallback onAnswer) {
  _lastPosted = notification;
  _log.Record({"post", {{"notification", json::Write(notification)}}});
  // The answer counts the addressed players: three ids give 3 recipients and success, none gives 0
  // and failure.
  const std::map<std::string, int> answer = {
      {"recipients", static_cast<int>(notification.include_player_ids.size())}};
  _answers.Post([answer, onAnswer = std::move(onAnswer)] {
    onAnswer(answer.at("recipients") > 0, json::Write(answer));
  });
}

void LocalPushService::ClearNotifications() { _log.Record({"clear", {}}); }

void LocalPushService::Poll() {
  // Answers asked for before Initialize stay queued until the first Poll after it.
  if (_isInitialized) _answers.Run();
}

LocalAttributionService::LocalAttributionService(const std::string& dataDir)
    : _log(DataPath(dataDir, "attribution.log")) {}

void LocalAttributionService::TrackEvent(const std::string& name, const EventParameters& values) {
  _log.Record({name, values});
}

LocalCloudMessaging::LocalCloudMessaging() : _token(LoadOrCreateId({}, kGuidShape)) {}

void LocalCloudMessaging::SubscribeToToken(TokenCallback onToken) {
  _answers.Post([this, onToken = std::move(onToken)] { onToken(_token); });
}

LocalAnalyticsService::LocalAnalyticsService(const std::string& dataDir)
    : _log(DataPath(dataDir, "analytics.log")) {}

void LocalAnalyticsService::CheckAndFixDependencies(CheckCallback onChecked) {
  // Availability is read when the answer runs, so a SetAvailable made before the next Poll still
  // counts.
  _answers.Post([this, onChecked = std::move(onChecked)] {
    onChecked(_isAvailable, _isAvailable ? "Available" : "Unavailable");
  });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  _log.Record({name, parameters});
}

}  // namespace zerrow
