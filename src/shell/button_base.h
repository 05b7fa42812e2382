#pragma once

#include "platform/animation/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace zerrow {

// Press feedback for a control, beside its `Button` and `Image` on the same node. A sprite widget
// swaps pictures and blinks while it waits; a scale widget (`scaleOnclick`) shrinks. Its active
// flag is separate from the button's `interactable`. A look that has no sprite is never shown.
class ButtonBase : public PointerHandler {
 public:
  bool startInactive = false;
  Sprite blink;
  Sprite press;
  Sprite disabled;
  float blinkWait = 0.5f;
  bool scaleOnclick = false;
  float disabledScaleSize = 1;
  float enabledScaleSize = 1;
  float scaleSpeed = 0.25f;
  Ease scaleAnimation = Ease::OutQuad;
  Sprite normal;  // the resting look: the image's sprite when the widget starts

  Button* thisButton() const { return node().Get<Button>(); }
  Image* buttonImg() const { return node().Get<Image>(); }
  Node& buttonTrans() const { return node(); }

  // Ready to take a press.
  bool isActive() const { return _isActive; }
  virtual void SetButtonActive(bool pActive);
  void HideBlink();
  void ScaleButton();

  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  bool IsOffered() const override { return _isActive && IsInteractable(); }

 protected:
  void Start() override;
  void Update() override;
  virtual void OnPointerDownLogic(const PointerEvent& event);
  virtual void OnPointerUpLogic(Node* releasedOver);

  void Init();
  bool IsInteractable() const;
  void Show(const Sprite& look);
  void SetScale(float scale);
  void TweenScale(float scale);

  const Node* pressedObjectId = nullptr;  // null when the last press was not taken

 private:
  Tween _tweenInAction;
  bool _isActive = true;
  bool _buttonInit = false;
  float timer = 0;
};

}  // namespace zerrow
