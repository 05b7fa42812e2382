/*
 * Walks the server's notifications and opens the matching reward popup for each.
 * RedeemNotifications clears the daily ones, then takes entries from the head; for each one
 * RedeemFirst waits for a free popup layer, shows the entry and waits for its claim or its
 * closing. `_canRedeemNotification` tells the two apart: removing an entry raises it, while a
 * popup closed unclaimed leaves it down and ends the pass. The list itself lives in the game
 * settings, so positions are looked up again after a wait.
 */
#include "missions/game_notifications.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;

constexpr std::string_view kDaily = "Daily";
constexpr std::string_view kFreeCredits = "FreeCredits";
constexpr std::string_view kVideoAds = "VideoAds";
constexpr std::string_view kDelayedPurchase = "DelayedPurchase";
constexpr int kNowhere = -1;

std::vector<Notification>& List() { return GameManager::instance().settings.notifications; }

bool InList(int position) { return HasIndex(List(), position); }

// Takes the field to compare, so one search serves both types and ids. It gives the first match.
int Find(std::string Notification::*field, std::string_view value) {
  const auto found = std::ranges::find(List(), value, field);
  return found == List().end() ? kNowhere : static_cast<int>(found - List().begin());
}

bool HasType(std::string_view type) { return Find(&Notification::type, type) != kNowhere; }

// The layer is idle for a moment during a reload too, when the caller is about to be destroyed.
bool CanOpenPopup() {
  return PopupManager::instance().IsIdle() && GameManager::instance().hasConnection &&
         !Scenes::IsLoading();
}

// Hands the entry to the popup that shows its type, if one does.
std::optional<PopupType> PreparePopup(Notification& entry) {
  PopupManager& popups = PopupManager::instance();
  // Nothing to hand over: the daily popup reads the shown notification by itself when it starts.
  if (entry.type == kDaily) return PopupType::DAILY;
  if (entry.type == kVideoAds) {
    popups.SetVideoAdSuccessNotification(entry);
    return PopupType::VIDEOAD_SUCCESS;
  }
  if (entry.type == kDelayedPurchase) {
    // Written into the list's entry, so the copy that ReedemNotification takes afterwards has
    // these texts as well.
    entry.properties.title = "Compra restaurada";
    entry.properties.message = "Tu compra se ha restaurado, aquí tienes tus monedas";
  } else if (entry.type != kFreeCredits) {
    return std::nullopt;
  }
  popups.SetFreeCreditsNotification(entry);
  return PopupType::FREE_CREDITS;
}

}  // namespace

bool GameNotifications::HasNotifications() const {
  Brelix::Log(fmt::format("Has notifications?? {}", List().size()));
  return !List().empty();
}

int GameNotifications::GetNotificationsLength() const { return static_cast<int>(List().size()); }

int GameNotifications::PositionOf(const std::string& idNotification) const {
  return Find(&Notification::idNotification, idNotification);
}

void GameNotifications::RemoveNotificationFromList(int position) {
  if (InList(position)) List().erase(List().begin() + position);
  _canRedeemNotification = true;
}

void GameNotifications::RemoveNotification(const std::string& idNotification) {
  RemoveNotificationFromList(PositionOf(idNotification));
}

Routine GameNotifications::RedeemNotifications() {
  // Kept only for its lifetime: while this routine exists, the token has a second owner and
  // PassIsRunning is true.
  const auto running = _passToken;
  // An earlier pass may have left this down after a popup that was closed unclaimed.
  _canRedeemNotification = true;
  co_await RedeemDailies();

  // The number of turns is fixed at the start: with three entries left, at most three are shown,
  // even if a refresh adds more meanwhile.
  for (int turns = GetNotificationsLength();
       turns > 0 && _canRedeemNotification && HasNotifications(); --turns) {
    Brelix::Log(fmt::format("Notifications Left: {}", GetNotificationsLength()));
    co_await RedeemFirst(std::nullopt);
  }

  // The last popup may still be closing, so the buttons wait for the layer to be free.
  co_await PopupManager::instance().UntilIdle();
  MarqueeManager::instance().SetButtonsInteractables(true);
}

Routine GameNotifications::RedeemDailies() {
  if (!HasNotifications()) {
    Brelix::Log("Trying to redeem dailies but notifications = 0");
    co_return;
  }
  while (HasType(kDaily)) {
    co_await RedeemFirst(kDaily);
    // An unclaimed daily is still in the list, and without this exit the loop would open it again
    // and again.
    if (!_canRedeemNotification) co_return;
  }
}

Routine GameNotifications::RedeemFirst(std::optional<std::string_view> type) {
  co_await WaitUntil(CanOpenPopup);
  // Only now, since the list may have changed during the wait.
  const int position = type ? Find(&Notification::type, *type) : 0;
  if (!InList(position)) co_return;

  // Has to come before the call: an entry of unknown type is removed inside it, which raises the
  // flag again.
  _canRedeemNotification = false;
  ReedemNotification(position);
  co_await WaitUntil(
      [this] { return _canRedeemNotification || PopupManager::instance().IsIdle(); });
}

Routine GameNotifications::CheckVideoAdNotification() {
  // A waiting video reward starts a whole pass, so dailies and earlier entries come up before it.
  if (HasType(kVideoAds)) {
    co_await RedeemNotifications();
  } else {
    PopupManager::instance().ShowPopup(PopupType::VIDEOAD_WAIT);
  }
}

void GameNotifications::ReedemNotification(int index) {
  if (!InList(index)) return;
  notificationIndex = index;
  const std::optional<PopupType> popup = PreparePopup(List()[index]);
  // A type without a popup is dropped, so that it cannot block the entries behind it.
  if (!popup) return RemoveNotificationFromList(index);

  // Copied after the texts are prepared and before the popup opens, since popups read the shown
  // entry and the list may change under them.
  _shown = List()[index];
  MarqueeManager::instance().SetButtonsInteractables(false);
  PopupManager::instance().ShowPopup(*popup);
}

}  // namespace zerrow
