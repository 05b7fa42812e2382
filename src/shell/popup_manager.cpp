/*
 * Keeps one popup at a time on a shared canvas, from slide in to removal. Templates are indexed by
 * kind at startup; a show request picks one, fills it with any waiting notification or message
 * code, and slides it in over the dimmer. Two flags guard the layer: _isAnimating during a slide
 * or a background fade, and _popupDeployed from the start of a show until the popup is removed.
 * Ordinary requests need both clear, while reload failures wait for the animation and replace what
 * is up.
 */
#include "shell/popup_manager.h"

#include <utility>

#include "shell/popup_go.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;
using enum PopupType;

constexpr char kPopupFolder[] = "PrefabsPopup/";

bool OffersReload(PopupType type) { return type == CONNECTION_ERROR || type == KNOWN_ERROR; }

// No reload would help with these.
bool IsFinal(PopupType type) { return type == UPDATE || type == API_DOWN; }

}  // namespace

void PopupManager::Awake() {
  if (!Register()) return;
  LoadTemplates();
  CheckMainCamera();
  // Both colours keep the dimmer's own tint and differ only in opacity.
  _toColorIn = _popupBackground->color.WithAlpha(bgFadeInOpacity);
  _toColorOut = _popupBackground->color.WithAlpha(bgFadeOutOpacity);
}

// The shield follows the flag here once a frame, so no code that starts or ends an animation has
// to switch it.
void PopupManager::LateUpdate() { _touchShield->SetEnabled(_isAnimating); }

std::string PopupManager::TemplatePath(PopupType popupType) {
  return std::string(kPopupFolder).append(ToString(popupType));
}

void PopupManager::LoadTemplates() {
  for (const Template& candidate : Template::LoadAll(kPopupFolder)) {
    // The kind is known only to the PopupGO inside, so a dormant sample is built to read it. If
    // two templates share a kind, emplace keeps the first.
    const std::unique_ptr<Node> sample = candidate.BuildDormant();
    if (const auto* popup = sample->Get<PopupGO>()) _templates.emplace(popup->popupType, candidate);
  }
}

void PopupManager::CheckMainCamera() { _popupCanvas->EnsureCamera(); }

Wait PopupManager::UntilIdle() const {
  return WaitUntil([this] { return IsIdle(); });
}

std::optional<PopupType> PopupManager::shownType() const {
  return _popup ? std::optional(_popupType) : std::nullopt;
}

bool PopupManager::IsShowingFailure() const {
  return _popup && (OffersReload(_popupType) || IsFinal(_popupType));
}

void PopupManager::ShowPopup(PopupType popupType, int code) {
  StartRoutine(ShowPopupIE(popupType, code));
}

Routine PopupManager::ShowPopupIE(PopupType popupType, int code) {
  if (OffersReload(popupType)) {
    // Started as the manager's own routine, so the failure still appears if the caller's routine
    // is destroyed while it waits.
    co_await StartRoutine(ShowFailure(popupType, code));
  } else if (IsIdle()) {
    co_await SlideIn(popupType, code);
  }
}

// Whatever waited for the failed request is stuck until the player presses this popup's button, so
// it must not be dropped.
Routine PopupManager::ShowFailure(PopupType popupType, int code) {
  co_await WaitWhile([this] { return _isAnimating; });
  if (_popup) {
    // The same failure without a code would only repeat the popup that is up; with a code it
    // replaces it, since the message may differ.
    const bool saysNothingNew = _popupType == popupType && code < 0;
    if (IsFinal(_popupType) || saysNothingNew) co_return;
    RemovePopup();
  }
  co_await SlideIn(popupType, code);
}

Tween PopupManager::SlideIn(PopupType popupType, int code) {
  // Leaves before the flags are set, because without a slide nothing would clear _isAnimating.
  if (!_templates.contains(popupType)) return {};
  _isAnimating = true;
  _popupDeployed = true;
  _popupCanvas->SetEnabled(true);
  CheckMainCamera();
  _popupBackground->SetEnabled(true);
  FadeBackground(_toColorIn);

  _popupType = popupType;
  _popup = &InstantiatePopup(popupType);
  if (code >= 0) {
    _popupGO = _popup->Get<PopupGO>();
    _popupGO->SetKnownErrorDashboardMessage(code);
  }
  // The popup has just joined the canvas, so the shield is moved last again to lie over it and
  // catch touches.
  _touchShield->node().SetAsLastSibling();

  _popup->localPosition.y = hideYPos;
  return MoveLocalY(*_popup, showYPos, deploymentTime)
      .Ease(Ease::OutExpo)
      .OnComplete(*this, [this] { _isAnimating = false; });
}

Node& PopupManager::InstantiatePopup(PopupType popupType) {
  Node& popup = _templates.at(popupType).Instantiate(&_popupCanvas->node());
  PopupGO& content = *popup.Get<PopupGO>();
  if (popupType == FREE_CREDITS) {
    // Taking the notification out empties the slot, so a later popup of this kind can't claim it
    // again.
    if (const auto pending = std::exchange(_freeCreditsNotification, std::nullopt)) {
      content.SetClaim(*pending, pending->properties.title, pending->properties.message);
    }
  } else if (popupType == VIDEOAD_SUCCESS) {
    if (const auto pending = std::exchange(_videoAdNotification, std::nullopt)) {
      content.SetClaim(*pending, kVideoRewardTitle, kVideoRewardText);
    }
  }
  return popup;
}

void PopupManager::HidePopup() { StartRoutine(HidePopupIE()); }

Routine PopupManager::HidePopupIE() {
  if (_isAnimating || !_popupDeployed) co_return;
  _isAnimating = true;
  FadeBackground(_toColorOut);
  const Tween slide = MoveLocalY(*_popup, hideYPos, deploymentTime).Ease(Ease::InExpo);
  // Both wake in the same frame. The service's copy finishes the job if the caller has died; the
  // caller's own lets a routine of the popup go on before the popup is destroyed.
  StartRoutine(RemoveAfter(slide, _popup));
  co_await RemoveAfter(slide, _popup);
}

Routine PopupManager::RemoveAfter(Tween slide, const Node* popup) {
  co_await slide;
  // The first copy to wake clears _popup, so the second finds a different pointer and stops
  // instead of removing the popup twice.
  if (_popup != popup) co_return;
  _popupBackground->SetEnabled(false);
  RemovePopup();
  _isAnimating = false;
  _popupDeployed = false;
}

void PopupManager::RemovePopup() {
  // A popup may have lowered the order to let the marquee show above it; the next one must start
  // from the default.
  _popupCanvas->sortingOrder = defaultOrderInLayer;
  _popupGO = nullptr;
  Destroy(*std::exchange(_popup, nullptr));
}

Routine PopupManager::ShowOnlyPopupBG() { return FadeOnlyBackground(true); }

Routine PopupManager::HideOnlyPopupBG() { return FadeOnlyBackground(false); }

// Leaves _popupDeployed alone, so the layer counts as idle once the fade ends and a popup may
// still open over the dimmer.
Routine PopupManager::FadeOnlyBackground(bool show) {
  if (_isAnimating) co_return;
  _isAnimating = true;
  _popupBackground->SetEnabled(true);
  // The flag is cleared by the tween's callback rather than after the wait, so the layer doesn't
  // stay busy if the waiting routine is destroyed.
  co_await FadeBackground(show ? _toColorIn : _toColorOut).OnComplete(*this, [this, show] {
    _popupBackground->SetEnabled(show);
    _isAnimating = false;
  });
}

Tween PopupManager::FadeBackground(Color to) {
  // An earlier fade still running would write the same colour as the new one.
  KillTweens(*_popupBackground);
  return Tint(*_popupBackground, to, deploymentTime);
}

void PopupManager::SetFreeCreditsNotification(Notification notification) {
  _freeCreditsNotification = std::move(notification);
}

void PopupManager::SetVideoAdSuccessNotification(Notification notification) {
  _videoAdNotification = std::move(notification);
}

std::string_view ToString(PopupType popupType) {
  // Indexed by the enum's value, so both lists must keep the same order. The names also form
  // template paths, such as "PrefabsPopup/NO_CREDITS".
  constexpr std::string_view kNames[] = {
      "CONNECTION_ERROR",      "API_DOWN",      "SHOP_OFFER",     "DAILY",
      "FREE_CREDITS",          "NO_CREDITS",    "PURCHASE_ERROR", "PURCHASE_SUCCESS",
      "KNOWN_ERROR",           "UPDATE",        "MISSION",        "OUT_OF_MISSIONS",
      "MISSION_NOT_AVAILABLE", "NO_BONUS",      "EXIT",           "PURCHASES_UNAVAILABLE",
      "VIDEOAD_SUCCESS",       "VIDEOAD_ERROR", "VIDEOAD_WAIT"};
  return kNames[static_cast<int>(popupType)];
}

}  // namespace zerrow
