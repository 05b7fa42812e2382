#pragma once

#include <string>
#include <vector>

#include "platform/runtime/audio_source.h"
#include "platform/ui/label.h"
#include "shell/button_pressed.h"

namespace zerrow {

// A widget with a count badge, and with bullets: small icons that take turns in one spot.
class ButtonNotification final : public ButtonPressed {
 public:
  AudioClip _notificationSound;
  Image* _notificationImg = nullptr;
  std::vector<Image*> _bulletImgList;
  Label* _notificationValue = nullptr;
  // The looks while a count shows.
  Sprite notificationBlink;
  Sprite notificationPress;
  Sprite notificationDisabled;
  float _bulletLoopWaitTime = 1;

  std::vector<bool> bulletInLoop;  // which bullets are shown

  // A count of 0 or less hides the badge.
  void UpdateBtnNotifications(int value);
  void UpdateBtnNotifications(std::string value);
  void ShowBulletSprite(bool show, int numSprite);

 private:
  void Awake() override;
  void ShowBadge(bool show, std::string text);
  void SwitchLooks(const Sprite& resting, const Sprite& pressed, const Sprite& locked);
  Routine BulletLoop();
  void ShowFlaggedBullets();
  Routine CrossFadeToNextBullet();

  int _notificationsValue = 0;
  bool _hasNotifications = false;
  int _bulletCount = 0;
  int _bulletShowing = -1;
  RoutineHandle _bulletLoop;
};

}  // namespace zerrow
