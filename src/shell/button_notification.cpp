/*
 * Keeps a count badge and a rotation of small icons on one button. Passing between no count and
 * some count swaps the whole set of looks, while a change from one positive count to another
 * touches only the badge. For the icons, `ShowBulletSprite` changes a flag and a total, and one
 * routine shows the flagged ones until none is left.
 */
#include "shell/button_notification.h"

#include <utility>

#include "core/brelix.h"
#include "core/lookups.h"

namespace zerrow {
namespace {

constexpr float kBulletFadeSeconds = 0.2f;
constexpr int kBulletWaitSlices = 5;

}  // namespace

void ButtonNotification::Awake() {
  ShowBadge(false, "");
  // One flag for each icon, so the icon list must be filled before this runs.
  bulletInLoop.assign(_bulletImgList.size(), false);
}

void ButtonNotification::UpdateBtnNotifications(int value) {
  _notificationsValue = value;
  const bool hasAny = value > 0;
  ShowBadge(hasAny, hasAny ? Brelix::IntToFormatString(value) : "");
  // The earlier state decides: going from 3 to 5 stops here, going from 0 to 3 swaps the looks.
  if (std::exchange(_hasNotifications, hasAny) == hasAny) return;
  if (hasAny) {
    SwitchLooks(notificationBlink, notificationPress, notificationDisabled);
  } else {
    SwitchLooks(blink, press, disabled);
  }
}

void ButtonNotification::UpdateBtnNotifications(std::string value) {
  ShowBadge(true, std::move(value));
  _hasNotifications = true;
}

void ButtonNotification::ShowBadge(bool show, std::string text) {
  _notificationImg->SetEnabled(show);
  _notificationValue->SetText(std::move(text));
}

void ButtonNotification::SwitchLooks(const Sprite& resting, const Sprite& pressed,
                                     const Sprite& locked) {
  SpriteState& state = thisButton()->spriteState;
  state.highlighted = resting;
  state.pressed = pressed;
  state.disabled = locked;
  // Releases and blinking return to `normal`, so it must change together with the button's own
  // sprites.
  normal = resting;
  Show(normal);
}

void ButtonNotification::ShowBulletSprite(bool show, int numSprite) {
  if (!HasIndex(bulletInLoop, numSprite)) return;
  // A repeated request must not count the same bullet twice.
  if (bulletInLoop[numSprite] == show) return;
  bulletInLoop[numSprite] = show;
  _bulletCount += show ? 1 : -1;
  if (show && !_bulletLoop) _bulletLoop = StartRoutine(BulletLoop());
}

Routine ButtonNotification::BulletLoop() {
  while (_bulletCount > 0) {
    if (_bulletCount == 1) {
      ShowFlaggedBullets();
    } else {
      co_await CrossFadeToNextBullet();
    }
    // Waiting in slices lets the loop notice early that the last bullet is gone: a wait of 1
    // second is checked every 0.2.
    for (int slice = 0; slice < kBulletWaitSlices && _bulletCount > 0; ++slice) {
      co_await WaitSeconds(_bulletLoopWaitTime / kBulletWaitSlices);
    }
  }
  ShowFlaggedBullets();
}

void ButtonNotification::ShowFlaggedBullets() {
  _bulletShowing = -1;
  for (int i = 0; i < std::ssize(bulletInLoop); ++i) {
    _bulletImgList[i]->color = kWhite.WithAlpha(bulletInLoop[i] ? 1 : 0);
    if (bulletInLoop[i]) _bulletShowing = i;
  }
}

Routine ButtonNotification::CrossFadeToNextBullet() {
  int next = _bulletShowing;
  do {
    // Wraps round, so of three bullets index 2 is followed by 0. At least one flag must be set, or
    // the search would not end.
    next = (next + 1) % static_cast<int>(bulletInLoop.size());
  } while (!bulletInLoop[next]);

  Image& showing = *_bulletImgList[_bulletShowing];
  // The old picture goes on top and fades away, uncovering the next one, already opaque below.
  showing.node().SetAsLastSibling();
  _bulletImgList[next]->color = kWhite;
  co_await Fade(showing, 0, kBulletFadeSeconds);
  _bulletShowing = next;
}

}  // namespace zerrow
