/*
 * Turns pointer events into press feedback and keeps the state that derived widgets build on. An
 * accepted press makes the widget inactive and records its node in `pressedObjectId`; the release
 * restores look and flag only if that record is set. `Init` works once, on its first call, so that
 * the resting sprite is kept before a press replaces it.
 */
#include "shell/button_base.h"

#include "platform/runtime/frame.h"

namespace zerrow {

void ButtonBase::Start() {
  if (startInactive) _isActive = false;
  Init();
}

void ButtonBase::Init() {
  if (_buttonInit) return;
  _buttonInit = true;
  if (const Image* image = buttonImg()) normal = image->sprite;
  ScaleButton();
}

void ButtonBase::Update() {
  if (!_isActive) {
    timer = 0;
    return;
  }
  timer += Time::Delta();
  if (timer < blinkWait) return;
  timer = 0;
  if (scaleOnclick || !blink) return;
  if (const Image* image = buttonImg()) Show(image->sprite == normal ? blink : normal);
}

void ButtonBase::SetButtonActive(bool pActive) {
  // An activation ahead of `Start` has to clear this, or `Start` would switch the widget off
  // again.
  if (pActive) startInactive = false;
  _isActive = pActive;
}

void ButtonBase::HideBlink() {
  if (scaleOnclick) return;
  Init();
  Show(normal);
}

void ButtonBase::ScaleButton() {
  if (scaleOnclick) SetScale(_isActive ? enabledScaleSize : disabledScaleSize);
}

void ButtonBase::OnPointerDown(const PointerEvent& event) {
  Init();  // a touch can come ahead of `Start`
  OnPointerDownLogic(event);
}

void ButtonBase::OnPointerUp(const PointerEvent& event) { OnPointerUpLogic(event.target); }

void ButtonBase::OnPointerDownLogic(const PointerEvent&) {
  // Cleared before the check, so that releasing a refused touch changes nothing.
  pressedObjectId = nullptr;
  if (!_isActive) return;
  _isActive = false;
  if (!scaleOnclick) {
    Show(press);
  } else if (IsInteractable()) {
    TweenScale(disabledScaleSize);
  }
  pressedObjectId = &node();
}

void ButtonBase::OnPointerUpLogic(Node*) {
  if (!pressedObjectId) return;
  if (!scaleOnclick) {
    Show(normal);
  } else if (IsInteractable() || _tweenInAction.IsPlaying()) {
    // Also reached when the button was locked during the press while its shrink is still running;
    // otherwise it would stay small.
    TweenScale(enabledScaleSize);
  }
  _isActive = true;
}

bool ButtonBase::IsInteractable() const {
  const Button* button = thisButton();
  return !button || button->interactable;
}

void ButtonBase::Show(const Sprite& look) {
  Image* image = buttonImg();
  if (!image || !look) return;
  image->sprite = look;
  image->SetNativeSize();
}

void ButtonBase::SetScale(float scale) {
  _tweenInAction.Kill();
  buttonTrans().SetScale(scale);
}

void ButtonBase::TweenScale(float scale) {
  _tweenInAction.Kill();
  _tweenInAction = Scale(buttonTrans(), scale, scaleSpeed).Ease(scaleAnimation);
}

}  // namespace zerrow
