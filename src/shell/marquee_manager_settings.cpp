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
constexpr float kKnobSeconds = 0.5f;

// Stores a missing setting as on.
bool IsStoredOff(const char* key) {
  Preferences& preferences = *services().preferences;
  if (!preferences.HasKey(key)) preferences.SetInt(key, 1);
  return preferences.GetInt(key, 1) == 0;
}

// Writes the same 1 or 0 that `IsStoredOff` reads back at the next start.
void Flip(bool& isToggled, const char* key) {
  isToggled = !isToggled;
  services().preferences->SetInt(key, isToggled ? 1 : 0);
}

void SlideKnob(Image& knob, float x, bool visible) {
  // The fade runs on the image and the slide on its node, so both are cleared; otherwise a quick
  // second press would leave old and new tweens pulling against each other.
  KillTweens(knob);
  KillTweens(knob.node());
  MoveLocalX(knob.node(), x, kKnobSeconds).Ease(Ease::OutQuint);
  Fade(knob, visible ? 1 : 0, kKnobSeconds).Ease(Ease::OutQuint);
}

// Both knobs travel to the same spot while one fades out and the other in. Switching notifications
// off sends both to -66, with the on knob going to alpha 0 and the off knob to 1.
void SlideKnobs(Image& onKnob, Image& offKnob, MarqueeManager::KnobStops stops, bool isOn) {
  const float x = isOn ? stops.onX : stops.offX;
  SlideKnob(onKnob, x, isOn);
  SlideKnob(offKnob, x, !isOn);
}

void OpenWebPage(const char* page) {
  // The page name is appended with no separator, so `webSite` has to bring its own.
  services().device->OpenUrl(GameManager::instance().config.webSite + page);
}

}  // namespace

// Every toggle begins on, so one stored as off is flipped once.
void MarqueeManager::RestoreToggles() {
  // A stored 0 flips the member from true to false and writes 0 again, so the setting survives.
  // This relies on the members still being true: a second run would turn every stored-off toggle
  // back on.
  if (IsStoredOff(kGeneralKey)) ToggleNotGenerales();
  if (IsStoredOff(kOffersKey)) ToggleNotOfertas();
  if (IsStoredOff(kFreeCoinsKey)) ToggleNotFreeCoins();
  if (IsStoredOff(AudioManager::kMusicKey)) ToggleMusic();
}

void MarqueeManager::FlipNotifications(bool& isToggled, const char* key, const char* tag) {
  // Flipped first, so that the tag carries the new state.
  Flip(isToggled, key);
  services().push->SendTag(tag, BoolText(isToggled));
  AudioManager::instance().PlayClip(_toggleSFX);
}

void MarqueeManager::ToggleNotGenerales() {
  FlipNotifications(_notGeneralesIsToggled, kGeneralKey, GENERAL_NOTIFICATIONS_TAG);
  SlideKnobs(*_toggleGeneralImgOn, *_toggleGeneralImgOff, kNotificationStops,
             _notGeneralesIsToggled);
}

void MarqueeManager::ToggleNotOfertas() {
  FlipNotifications(_notOfertasIsToggled, kOffersKey, OFFERS_NOTIFICATIONS_TAG);
  SlideKnobs(*_toggleOfertasImgOn, *_toggleOfertasImgOff, kNotificationStops, _notOfertasIsToggled);
}

void MarqueeManager::ToggleNotFreeCoins() {
  FlipNotifications(_notFreeCoinsIsToggled, kFreeCoinsKey, FREE_COINS_NOTIFICATION_TAG);
  SlideKnobs(*_toggleFreeCoinsImgOn, *_toggleFreeCoinsImgOff, kNotificationStops,
             _notFreeCoinsIsToggled);
}

// Music sends no push tag, and its key belongs to `AudioManager`. The click is heard only when
// switching on, after the audio has been restarted; switching off silences everything, the click
// included.
void MarqueeManager::ToggleMusic() {
  Flip(_musicaIsToggled, AudioManager::kMusicKey);
  SlideKnobs(*_toggleMusicaImgOn, *_toggleMusicaImgOff, kMusicStops, _musicaIsToggled);
  AudioManager& audio = AudioManager::instance();
  audio.isMute = !_musicaIsToggled;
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
      fmt::format("Nombre de usuario: {0} \n\nEscribe aquí tu problema...", game.user.code);
  // Subject and body hold spaces, brackets and line breaks, which would break the link unless
  // escaped. The address goes in as it is.
  services().device->OpenUrl(fmt::format("mailto:{}?subject={}&body={}", game.contactEmail,
                                         MyEscapeURL(subject), MyEscapeURL(body)));
}

void MarqueeManager::FAQsBtn() { OpenWebPage("faq.html"); }

void MarqueeManager::TermsAndConditionsBtn() { OpenWebPage("terms.html"); }

void MarqueeManager::RateUsBtn() { OpenStorePage(); }

// Mail programs need a space as "%20", never as "+".
std::string MarqueeManager::MyEscapeURL(std::string_view url) { return UrlEscape(url); }

}  // namespace zerrow
