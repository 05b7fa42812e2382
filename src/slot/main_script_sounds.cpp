// The driver's sounds that take more than starting a clip.
#include "shell/audio_manager.h"
#include "slot/main_script.h"
#include "slot/minigame_selector.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr float kPrizeFadeSeconds = 0.6f;
constexpr float kSirenFadeSeconds = 0.4f;

MainScript::Clip PrizeClip(int multiplier) {
  if (multiplier <= 16) return MainScript::kPrizeSmall;
  if (multiplier <= 40) return MainScript::kPrizeMedium;
  return multiplier <= 80 ? MainScript::kPrizeLarge : MainScript::kPrizeHuge;
}

}  // namespace

Routine MainScript::PlayToEnd(Clip clip) {
  _aSource = Play(clip);
  co_await _aSource.UntilOver();
}

// The top reels play their own spin sound.
void MainScript::PlaySpinSound() {
  if (State().cameraIsDown) {
    _aSourceTirada = Play(kBottomSpin);
  } else if (ShownFixedWild() && _reelsManager->animatingWildFix) {
    Play(kWildStop);
  } else if (ShownFixedWild()) {
    StartRoutine(FinSoundSirena());
  }
}

Routine MainScript::PrizeSound(int multiplier, bool waitToEnd) {
  if (AudioManager::instance().isMute) co_return;
  _aSourcePrize = Play(PrizeClip(multiplier));
  if (waitToEnd) co_await _aSourcePrize.UntilOver();
}

Routine MainScript::FadeOutPrizeSound() {
  return SoundCue::FadeOut(_aSourcePrize, kPrizeFadeSeconds);
}

// The siren of a fixed wild's spin, which dies away once the reels have stopped.
Routine MainScript::FinSoundSirena() {
  // The press that stops a draw sounds the siren too, but uses none of the wild's spins.
  if (!IsDrawOnReels() && !_minigameSelector->sorteando) _reelsManager->AdvancePlayWild();
  co_await _aSourceSirena.UntilOver();
  _aSourceSirena = Play(kSiren);
  _reelsManager->reelsStopForSiren = false;
  co_await WaitUntil([this] { return _reelsManager->reelsStopForSiren; });
  co_await SoundCue::FadeOut(_aSourceSirena, kSirenFadeSeconds);
}

Routine MainScript::FinSoundSorteo() {
  AudioManager::instance().StopClipLoop(_loopClipChannel);
  co_await PlayToEnd(kRouletteStop);
  Play(kRouletteEnds);
}

// Announces the bullets that were held back while a double ran.
Routine MainScript::BulletsSound() {
  if (!Game().HasWonBalas() && !State().hasMoreAmmunition) co_return;
  co_await _aSourcePrize.UntilOver();
  co_await PlayToEnd(kBulletsCounted);
}

}  // namespace zerrow
