/*
 * Hides the marquee, silences all sound, then holds the splash until the game is ready for the
 * home scene.
 */
#include "shell/splash_screen_loader.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "shell/apps_flyer_manager.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {

void SplashScreenLoader::Awake() {
  MarqueeManager& marquee = MarqueeManager::instance();
  if (marquee.marqueeIsShowing) marquee.HideMarquee(false);
}

Routine SplashScreenLoader::LoadHomeWhenReady() {
  AudioManager::instance().StopAllSounds();
  co_await WaitSeconds(splashScreenDuration);
  const GameManager& game = GameManager::instance();
  // These waits begin after the minimum time, so a slow backend prolongs the splash and a quick
  // one can't shorten it.
  co_await WaitUntil([&game] { return game.hasConnection; });
  co_await WaitUntil([&game] { return game.userIsSet; });
  AppsFlyerManager::instance().InitAppsFlyer();
  Brelix::LoadSceneAsync(kHomeScene);
}

}  // namespace zerrow
