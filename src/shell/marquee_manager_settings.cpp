// The top bar's settings toggles and its links to the outside.
#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/services/push_service.h"
#include "platform/services/url.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "shell/store_page.h"

namespace zerrow {
namespace {

constexpr char kGeneralKey[] = "notGeneralesIsToggled";
constexpr char kOffersKey[] = "notOfertasIsToggled";
constexpr char kFreeCoinsKey[] = "notFreeCoinsIsToggled";
constexpr float kKnobSeconds = 0.5f;

// Stores a missing setting as on.
bool IsStoredOff(const char* key) {
  Preferences& preferences = *services().preferences;
  if (!preferences.HasKey(key)) preferences.SetInt(key, 1);
  return preferences.GetInt(key, 1) == 0;
}

void SlideKnob(Image& knob, float x, bool visible) {
  KillTweens(knob);
  KillTweens(knob.node());
  MoveLocalX(knob.node(), x, kKnobSeconds).Ease(Ease::OutQuint);
  Fade(knob, visible ? 1 : 0, kKnobSeconds).Ease(Ease::OutQuint);
}

void OpenWebPage(const char* page) {
  services().device->OpenUrl(GameManager::instance().config.webSite + page);
}

}  // namespace

// Every toggle begins on, so one stored as off is flipped once.
void MarqueeManager::RestoreToggles() {
  if (IsStoredOff(kGeneralKey)) ToggleNotGenerales();
  if (IsStoredOff(kOffersKey)) ToggleNotOfertas();
  if (IsStoredOff(kFreeCoinsKey)) ToggleNotFreeCoins();
  if (IsStoredOff(AudioManager::kMusicKey)) ToggleMusic();
}

void MarqueeManager::Flip(Toggle& toggle, const char* key) {
  const bool on = toggle.isToggled = !toggle.isToggled;
  services().preferences->SetInt(key, on ? 1 : 0);
  const float x = on ? toggle.onX : toggle.offX;
  SlideKnob(*toggle.imgOn, x, on);
  SlideKnob(*toggle.imgOff, x, !on);
}

void MarqueeManager::FlipNotifications(Toggle& toggle, const char* key, const char* tag) {
  Flip(toggle, key);
  services().push->SendTag(tag, BoolText(toggle.isToggled));
  AudioManager::instance().PlayClip(_toggleSFX);
}

void MarqueeManager::ToggleNotGenerales() {
  FlipNotifications(_toggleGeneral, kGeneralKey, GENERAL_NOTIFICATIONS_TAG);
}

void MarqueeManager::ToggleNotOfertas() {
  FlipNotifications(_toggleOfertas, kOffersKey, OFFERS_NOTIFICATIONS_TAG);
}

void MarqueeManager::ToggleNotFreeCoins() {
  FlipNotifications(_toggleFreeCoins, kFreeCoinsKey, FREE_COINS_NOTIFICATION_TAG);
}

void MarqueeManager::ToggleMusic() {
  Flip(_toggleMusica, AudioManager::kMusicKey);
  AudioManager& audio = AudioManager::instance();
  audio.isMute = !_toggleMusica.isToggled;
  if (audio.isMute) {
    audio.StopAllSounds();
  } else {
    audio.RestartAudioManager();
    audio.PlayClip(_toggleSFX);
  }
}

void MarqueeManager::ShowSettingsInfo(bool show) { _settingsInfo->node().SetActive(show); }

void MarqueeManager::ContactEmailBtn() {
  const GameManager& game = GameManager::instance();
  const std::string subject = fmt::format("[{}] Petición de soporte", game.gameName);
  const std::string body =
      fmt::format("Nombre de usuario: {} \n\nEscribe aquí tu problema...", game.user.code);
  services().device->OpenUrl(fmt::format("mailto:{}?subject={}&body={}", game.contactEmail,
                                         MyEscapeURL(subject), MyEscapeURL(body)));
}

void MarqueeManager::FAQsBtn() { OpenWebPage("faq.html"); }

void MarqueeManager::TermsAndConditionsBtn() { OpenWebPage("terms.html"); }

void MarqueeManager::RateUsBtn() { OpenStorePage(); }

// Mail programs need a space as "%20", never as "+".
std::string MarqueeManager::MyEscapeURL(std::string_view url) { return UrlEscape(url); }

}  // namespace zerrow
