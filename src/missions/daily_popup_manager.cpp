/*
 * Lays out the days of the visit streak and claims today's prize. SetDays reads the notification
 * on show and keeps its id and prize, so the later claim does not depend on what the notification
 * list holds by then. The claim locks the button, asks the server to delete the notification, pays
 * if it was not refused, and only then closes the popup and drops the entry.
 */
#include "missions/daily_popup_manager.h"

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "missions/game_notifications.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {

void DailyPopupManager::SetDays() {
  const GameNotifications& notifications = *GameManager::instance().gameNotifications;
  const NotificationProperties& properties = notifications.GetNotificationProperties();
  _idNotification = notifications.shown().idNotification;
  _prizes = properties.daysReward;
  // Counted from 0 and kept within 0 to 4, because it indexes both the captions and the tiles. A
  // streak of 7 shows the last day as today.
  _visitStreak = std::clamp(properties.visitStreak, 0, kDays - 1);
  // A table too short to have today leaves the notification's own prize.
  _todaysPrize =
      _visitStreak < std::ssize(_prizes) ? _prizes[_visitStreak] : notifications.shown().prize;

  for (int day = 0; day < kDays; ++day) {
    if (day < _visitStreak) {
      AddDay(day, pastDayTemplate, _pastDaysImgs);
    } else if (day == _visitStreak) {
      AddDay(day, todayTemplate, _todayDaysImgs);
    } else {
      AddDay(day, nextDayTemplate, _tomorrowDaysImgs);
    }
  }
}

void DailyPopupManager::AddDay(int position, const Template& tile, const Captions& captions) {
  Node& day = tile.Instantiate(_daysContainer);
  day.name = "Day_" + std::to_string(position + 1);

  DailyItem& item = *day.Get<DailyItem>();
  item.text->sprite = captions[position];
  item.text->SetNativeSize();
  // Today's tile shows the amount that will be paid, which may not come from the table. Another
  // day beyond the table keeps its template's text.
  if (position == _visitStreak) {
    item.value->SetText(Brelix::IntToFormatString(_todaysPrize));
  } else if (position < std::ssize(_prizes)) {
    item.value->SetText(Brelix::IntToFormatString(_prizes[position]));
  }
  _allDays[position] = &item;
}

void DailyPopupManager::RedeemDaily() {
  // The flag goes up before the routine starts, so a second press cannot send a second claim.
  if (_buttonWorking) return;
  SetWorking(true);
  StartRoutine(RedeemDailyIE());
}

void DailyPopupManager::SetWorking(bool working) {
  _buttonWorking = working;
  _claimBtn->interactable = !working;
}

Routine DailyPopupManager::RedeemDailyIE() {
  GameManager& game = GameManager::instance();
  bool answered = false;
  co_await game.apiManager.TrySendToServer(APICommands::PrepareDeleteNotification(_idNotification),
                                           APIManager::DELETE_NOTIFICATION, &answered,
                                           _idNotification);
  // Without an answer the popup stays open and the button comes back, so the player can try again.
  if (!answered) {
    SetWorking(false);
    co_return;
  }

  // A refused claim pays nothing, yet the popup still closes and the entry is still removed below.
  if (!game.apiManager.claimWasRefused) {
    co_await OdometerManager::instance().DrainIntoBank(_allDays[_visitStreak]->value, _todaysPrize);
    game.gameStatus.AddReward(_todaysPrize);
  }

  co_await PopupManager::instance().HidePopupIE();
  // This also raises the flag that lets a running pass go on to the next notification.
  game.gameNotifications->RemoveNotification(_idNotification);
  MarqueeManager::instance().SetButtonsInteractables(true);
}

}  // namespace zerrow
