/*
 * Runs the behaviour of one popup from its kind: the main button, the back key, the texts and the
 * claim of free credits. Closing goes through PopupManager, which slides the popup out and
 * destroys it. For a claim, the manager first stores the notification's id and prize here with
 * SetClaim; the main button then starts the routine that redeems the id, rolls the prize into the
 * bank and closes the popup.
 */
#include "shell/popup_go.h"

#include <utility>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/scene_names.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/services.h"
#include "platform/services/device.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/store_page.h"

namespace zerrow {
namespace {

using enum PopupManager::PopupType;

// The failure kinds are left out, so the back key can't dismiss a popup whose button has to reload
// the game.
bool ClosesOnBackKey(PopupManager::PopupType type) {
  return type == NO_CREDITS || type == OUT_OF_MISSIONS || type == MISSION_NOT_AVAILABLE ||
         type == NO_BONUS || type == EXIT;
}

}  // namespace

// The kind and the flags come from the template and must be set before this runs.
void PopupGO::Awake() {
  if (button1) button1->onClick.Bind(*this, &PopupGO::OnMainButton);
  if (popupType == CONNECTION_ERROR || popupType == KNOWN_ERROR) {
    hooks().purchaser.PurchaseErrorRelease();
  }
  if (useDashboardMessage) SetDashboardMessage();
  // This changes the canvas that holds the popup, not the popup alone; PopupManager puts its
  // default order back when it removes the popup.
  if (bringMarqueeToFront) node().GetInParents<Canvas>()->sortingOrder = _POPUP_SORTING_ORDER;
}

void PopupGO::Update() {
  if (!Input::BackPressed() || _usingBackBtn || !ClosesOnBackKey(popupType)) return;
  const PopupManager& popups = PopupManager::instance();
  // HidePopup ignores a call during a slide. Since _usingBackBtn is never cleared, taking the key
  // press then would leave the popup open with a dead back key.
  if (popups._isAnimating || !popups._popupDeployed) return;
  _usingBackBtn = true;
  // The mission button took the lock, and nothing else would give it back.
  if (popupType == MISSION_NOT_AVAILABLE) MarqueeManager::instance().SetButtonsInteractables(true);
  ClosePopup();
}

void PopupGO::OnMainButton() {
  switch (popupType) {
    case CONNECTION_ERROR:
    case KNOWN_ERROR:
      return GameManager::instance().ReloadGM();
    case FREE_CREDITS:
    case VIDEOAD_SUCCESS:
      // The claim runs as a routine of this popup, so it ends if the popup is destroyed.
      StartRoutine(CloseFreeCredits());
      return;
    case NO_CREDITS:
      Brelix::LoadSceneAsync(kShopScene);
      return;
    case PURCHASE_ERROR:
    case PURCHASES_UNAVAILABLE:
      return hooks().purchaser.PurchaseErrorRelease();
    case UPDATE:
      return OpenStorePage();
    case MISSION_NOT_AVAILABLE:
      return MarqueeManager::instance().SetButtonsInteractables(true);
    case NO_BONUS:
    case VIDEOAD_ERROR:
    case VIDEOAD_WAIT:
      return ClosePopup();
    case EXIT:
      return Application::Quit();
    default:
      return;
  }
}

void PopupGO::ClosePopup() { PopupManager::instance().HidePopup(); }

void PopupGO::DownloadPS() {
  services().device->OpenUrl(GameManager::instance().settings.mobile.crossSellingSettings.storeUrl);
  ClosePopup();
}

void PopupGO::SetKnownErrorDashboardMessage(int code) {
  const std::vector<Message>& messages = GameManager::instance().settings.messages;
  // Codes count from 1 and the list from 0: with three messages, code 3 reads index 2, while 0 and
  // 4 leave the texts alone.
  if (code < 1 || code > std::ssize(messages)) return;
  const MessageValue& value = messages[code - 1].value;
  SetTexts(value.title, value.message);
}

void PopupGO::SetDashboardMessage() { SetKnownErrorDashboardMessage(messageId); }

void PopupGO::SetFreeCreditsMessage(std::string title, std::string textBody, int prize) {
  SetTexts(std::move(title), std::move(textBody));
  if (_creditsText) _creditsText->SetText(Brelix::IntToFormatString(prize));
  // Kept as a number because the claim needs the amount, not the formatted text.
  _freeCredits = prize;
}

void PopupGO::SetClaim(const Notification& notification, std::string title, std::string textBody) {
  _idNotification = notification.idNotification;
  SetFreeCreditsMessage(std::move(title), std::move(textBody), notification.prize);
}

void PopupGO::SetTexts(std::string title, std::string body) {
  if (popupTitleText) popupTitleText->SetText(std::move(title));
  if (popupText) popupText->SetText(std::move(body));
}

// The notification is addressed by its id, since a status refresh may reorder the list while the
// popup is up. If the request fails, the failure's popup replaces this one and ends the routine.
Routine PopupGO::CloseFreeCredits() {
  // The first call sets the flag and goes on; a later one returns here, so a second press can't
  // add the prize twice.
  if (std::exchange(_preparingDeletion, true)) co_return;
  if (button1) button1->interactable = false;
  GameManager& game = GameManager::instance();
  bool refused = false;
  // Without an id there is nothing to redeem on the server, and the prize is paid straight away.
  if (!_idNotification.empty()) {
    co_await game.apiManager.SendToServer(APICommands::PrepareDeleteNotification(_idNotification),
                                          APIManager::DELETE_NOTIFICATION, _idNotification);
    refused = game.apiManager.claimWasRefused;
  }
  // A refused claim pays nothing, yet its notification is still removed and the popup still
  // closes.
  if (!refused) {
    // The roll starts from the present bank, so the reward is added after it; added before, the
    // prize would be counted twice on screen.
    co_await OdometerManager::instance().DrainIntoBank(_creditsText, _freeCredits);
    game.gameStatus.AddReward(_freeCredits);
  }
  hooks().notifications.RemoveNotification(_idNotification);
  ClosePopup();
}

}  // namespace zerrow
