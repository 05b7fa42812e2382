#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/status_records.h"
#include "platform/runtime/routine.h"

namespace zerrow {

// Turns the server's notifications into reward popups, one at a time: the daily ones first, then
// the rest from the head of the list. A pass is a routine of its caller and dies with it.
//
// A status refresh may replace the list while a popup is up, so a claim goes by the id of the
// notification it showed, never by a position.
class GameNotifications {
 public:
  // Where the entry being shown stood when its popup opened.
  int notificationIndex = 0;

  bool HasNotifications() const;
  int GetNotificationsLength() const;
  const Notification& shown() const { return _shown; }
  const NotificationProperties& GetNotificationProperties() const { return _shown.properties; }
  // The position of that notification in the list as it is now, or -1.
  int PositionOf(const std::string& idNotification) const;

  // Both let the pass go on, whether or not the list has such an entry.
  void RemoveNotificationFromList(int position);
  void RemoveNotification(const std::string& idNotification);

  Routine RedeemNotifications();
  Routine RedeemDailies();
  // Runs a pass when a video's reward is waiting, and otherwise asks the player for patience.
  Routine CheckVideoAdNotification();
  void ReedemNotification(int index);

  bool PassIsRunning() const { return _passToken.use_count() > 1; }

 private:
  // Shows the first entry of that type, or of any, and ends once it is claimed or its popup gone.
  Routine RedeemFirst(std::optional<std::string_view> type);

  // The entry shown last has been dealt with.
  bool _canRedeemNotification = true;
  Notification _shown;
  // Every pass holds a copy, which it gives up even when it is cut short.
  std::shared_ptr<const bool> _passToken = std::make_shared<bool>();
};

}  // namespace zerrow
