#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/json_fields.h"
#include "platform/services/pollable.h"

namespace zerrow {

struct PushNotification {
  std::map<std::string, std::string> headings = {};  // By language.
  std::map<std::string, std::string> contents = {};
  std::vector<std::string> include_player_ids = {};
  std::string collapse_id = {};  // A later notification replaces an earlier one of the same id.
  std::string send_after = {};
  std::string android_sound = {};
  std::string ios_sound = {};
  JSON_FIELDS(headings, contents, include_player_ids, collapse_id, send_after, android_sound,
              ios_sound)
};

// The push-notification service, which also gives the player an identity.
class PushService : public Pollable {
 public:
  // What becomes of a notification that arrives while the app is in front.
  enum class InFocusDisplay { None, SystemNotification };

  // What the service reports as it happens. Each does nothing unless replaced.
  struct Observers {
    std::function<void()> notificationReceived = [] {};
    std::function<void()> notificationOpened = [] {};
    std::function<void()> permissionChanged = [] {};
    std::function<void()> subscriptionChanged = [] {};
    std::function<void()> emailSubscriptionChanged = [] {};
  };

  struct SubscriptionState {
    bool isPermitted = false;
    bool isSubscribed = false;
  };

  using IdsCallback = std::function<void(const std::string& playerId, const std::string& token)>;
  using PostCallback = std::function<void(bool posted, const std::string& answerJson)>;

  virtual void Initialize(const std::string& appId, InFocusDisplay display,
                          Observers observers) = 0;
  virtual SubscriptionState GetPermissionSubscriptionState() = 0;
  // Answered once the service is initialised and knows the player. The token may be empty.
  virtual void RequestIds(IdsCallback onIds) = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
  virtual void PostNotification(const PushNotification& notification, PostCallback onAnswer) = 0;
  // Removes this app's notifications from those the device shows.
  virtual void ClearNotifications() = 0;
};

}  // namespace zerrow
