#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/popup_manager.h"

namespace zerrow {

// Sits on the root of every popup template. It gives the main button the action of the popup's
// kind, fills in server texts, lets the back key close the kinds that may be dismissed, and runs
// the claim of free credits. Any label or button may be left out.
class PopupGO final : public Component {
 public:
  // Under the top bar and over every scene.
  static constexpr int _POPUP_SORTING_ORDER = 15;

  PopupManager::PopupType popupType = {};
  Label* popupTitleText = nullptr;
  Label* popupText = nullptr;
  Button* closePopupBtn = nullptr;
  Button* button1 = nullptr;
  bool bringMarqueeToFront = false;
  bool useDashboardMessage = false;
  int messageId = 0;  // counted from 1
  Label* _creditsText = nullptr;

  void ClosePopup();
  // Opens the sibling game's store page.
  void DownloadPS();

  // A number that is not one of the server's messages leaves the template's own texts.
  void SetKnownErrorDashboardMessage(int code);
  void SetDashboardMessage();
  void SetFreeCreditsMessage(std::string title, std::string textBody, int prize);
  // Shows the notification's prize under those texts, and makes it the one that the claim redeems.
  void SetClaim(const Notification& notification, std::string title, std::string textBody);

  Routine CloseFreeCredits();

 private:
  void Awake() override;
  void Update() override;
  void OnMainButton();
  void SetTexts(std::string title, std::string body);

  std::string _idNotification;  // empty when there is nothing to redeem
  int _freeCredits = 0;
  bool _preparingDeletion = false;
  bool _usingBackBtn = false;
};

}  // namespace zerrow
