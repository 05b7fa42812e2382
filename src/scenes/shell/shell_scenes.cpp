/*
 * Registers the shell with Resources: the splash and home scenes, a template for each service, and
 * the popups. The small builders here add a service to the root, make what it plays or draws with
 * and store the pointers it needs, while the larger views come from their own files through
 * shell_views.h.
 */
#include "scenes/shell/shell_scenes.h"

#include "core/scene_names.h"
#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/panoramic_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

constexpr int kFirstAudioSources = 3;
// Above the top bar's flying coins, which are at 110.
constexpr int kOdometerOrder = 120;

void BuildAudio(Node& root) {
  for (int i = 0; i < kFirstAudioSources; ++i) root.Add<AudioSource>();
  root.Add<AudioManager>();
}

void BuildPopupLayer(Node& root) {
  auto& popups = root.Add<PopupManager>();
  // The layer's order is read from the manager, so the manager has to be added first.
  Node& layer = theme::Layer(root, "Popups", popups.defaultOrderInLayer);
  popups._popupCanvas = layer.Get<Canvas>();
  popups._popupBackground = &theme::Dimmer(layer, "Dimmer", 0);
  popups._popupBackground->SetEnabled(false);
  popups._touchShield = &theme::Dimmer(layer, "Shield", 0);
  popups._touchShield->SetEnabled(false);
}

void BuildOdometer(Node& root) {
  auto& odometer = root.Add<OdometerManager>();
  odometer._odometerCanvas = theme::Layer(root, "FlyingValues", kOdometerOrder).Get<Canvas>();
  odometer._coinSounds[0] = AudioClip::Load("shell/coin");
  odometer._coinSounds[1] = AudioClip::Load("shell/coin_top");
}

void BuildRescaler(Node& root) {
  root.Add<PanoramicManager>().panoramicCanvas = theme::Layer(root, "Canvas").Get<Canvas>();
}

}  // namespace

void RegisterShell(Resources& resources) {
  resources.AddScene(kSplashScene, [](Node& root) {
    // The splash scene carries its own PanoramicManager, made by the same builder as the template
    // registered below.
    BuildRescaler(root.AddChild("PanoramicManager"));
    BuildSplash(root);
  });
  resources.AddScene(kHomeScene, BuildHome);
  resources.AddTemplate(AudioManager::kTemplate, BuildAudio);
  resources.AddTemplate(PopupManager::kTemplate, BuildPopupLayer);
  resources.AddTemplate(OdometerManager::kTemplate, BuildOdometer);
  resources.AddTemplate(MarqueeManager::kTemplate, BuildTopBar);
  resources.AddTemplate(PanoramicManager::kTemplate, BuildRescaler);
  RegisterPopups(resources);
}

}  // namespace zerrow
