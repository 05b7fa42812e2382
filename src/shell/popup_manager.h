#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/status_records.h"
#include "platform/animation/tween.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zerrow {

class PopupGO;

// The modal layer: at most one popup at a time, over a dimmer, built from the template under
// "PrefabsPopup/" whose `PopupGO` has the kind asked for.
//
// A request made while the layer is busy is dropped, so whoever must not lose a popup waits for
// `IsIdle` first. The two failures that offer a reload are the exception: they wait for the running
// slide and take the place of the popup that is up, unless that one is UPDATE or API_DOWN.
//
// A slide always finishes, even when the routine that waits for it is destroyed.
class PopupManager final : public SingleInstance<PopupManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/PopupManager";
  static constexpr int kNoCode = -1;
  static constexpr char kVideoRewardTitle[] = "Recompensa de vídeo";
  static constexpr char kVideoRewardText[] = "Disfruta de las monedas";

  enum class PopupType {
    CONNECTION_ERROR,
    API_DOWN,
    SHOP_OFFER,
    DAILY,
    FREE_CREDITS,
    NO_CREDITS,
    PURCHASE_ERROR,
    PURCHASE_SUCCESS,
    KNOWN_ERROR,
    UPDATE,
    MISSION,
    OUT_OF_MISSIONS,
    MISSION_NOT_AVAILABLE,
    NO_BONUS,
    EXIT,
    PURCHASES_UNAVAILABLE,
    VIDEOAD_SUCCESS,
    VIDEOAD_ERROR,
    VIDEOAD_WAIT,
  };

  Canvas* _popupCanvas = nullptr;
  Image* _popupBackground = nullptr;
  Image* _touchShield = nullptr;  // keeps fingers off a popup that is still sliding
  int defaultOrderInLayer = 100;
  float deploymentTime = 0.5f;
  float bgFadeInOpacity = 0.7f;
  float bgFadeOutOpacity = 0;
  float showYPos = 0;
  float hideYPos = 3000;

  bool _isAnimating = false;
  bool _popupDeployed = false;  // from the start of a show to the end of its hide

  // Where the template of that kind is registered.
  static std::string TemplatePath(PopupType popupType);

  bool IsIdle() const { return !_isAnimating && !_popupDeployed; }
  Wait UntilIdle() const;
  // The kind of the popup that is up, sliding or not.
  std::optional<PopupType> shownType() const;
  // The popup that is up reports that the game cannot go on; only its own button may remove it.
  bool IsShowingFailure() const;

  // `code` is the number of a server message to show, counted from 1.
  void ShowPopup(PopupType popupType, int code = kNoCode);
  // Ends once the popup has slid in, or at once when the request is dropped.
  Routine ShowPopupIE(PopupType popupType, int code = kNoCode);
  // Both do nothing during a slide.
  void HidePopup();
  // Ends in the frame in which the popup is destroyed, so a routine of the popup itself may await
  // it and still run on to its next wait.
  Routine HidePopupIE();

  Routine ShowOnlyPopupBG();
  Routine HideOnlyPopupBG();

  // What the next FREE_CREDITS or VIDEOAD_SUCCESS popup shows and claims.
  void SetFreeCreditsNotification(Notification notification);
  void SetVideoAdSuccessNotification(Notification notification);

 private:
  void Awake() override;
  void LateUpdate() override;
  void LoadTemplates();
  void CheckMainCamera();
  Routine ShowFailure(PopupType popupType, int code);
  Tween SlideIn(PopupType popupType, int code);
  Node& InstantiatePopup(PopupType popupType);
  Routine RemoveAfter(Tween slide, const Node* popup);
  void RemovePopup();
  Routine FadeOnlyBackground(bool show);
  Tween FadeBackground(Color to);

  std::map<PopupType, Template> _templates;
  Node* _popup = nullptr;
  PopupGO* _popupGO = nullptr;  // only while the popup shows a message asked for by its code
  PopupType _popupType = {};
  Color _toColorIn;
  Color _toColorOut;
  std::optional<Notification> _freeCreditsNotification;
  std::optional<Notification> _videoAdNotification;
};

// The kind's name as it is written in the code.
std::string_view ToString(PopupManager::PopupType popupType);

}  // namespace zerrow
