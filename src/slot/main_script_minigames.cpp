// From a winning spin, through the roulette, into the minigame's scene.
#include "core/scene_names.h"
#include "shell/audio_manager.h"
#include "slot/main_script.h"
#include "slot/minigame_selector.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr std::pair<std::string_view, const char*> kMinigameScenes[] = {
    {kDonutsId, kDonutsScene}, {kGalleryId, kGalleryScene}, {kBadgesId, kBadgesScene},
    {kParadeId, kParadeScene}, {kWantedId, kWantedScene},   {kCrossFireId, kCrossFireScene},
};

std::string WonMinigameId() { return Result().minigame ? Result().minigame->minigameId : ""; }

const char* WonMinigameScene() {
  for (const auto& [id, scene] : kMinigameScenes) {
    if (id == WonMinigameId()) return scene;
  }
  return nullptr;
}

}  // namespace

Routine MainScript::StageMinigame() {
  Brelix::Log("HAS MINIGAME!", Brelix::Green);
  if (State().cameraIsDown) {
    _aSource = Play(kFeatureWon);
    co_await BlinkBottomPrizeLine();
    co_await _aSource.UntilOver();
  } else {
    co_await _reelsManager->TopFiguresBlink(Result().lines);
  }
  // The bottom game has one minigame, and so no roulette.
  if (WonMinigameId() != kDonutsId) co_await RunRoulette();
  co_await LoadMinigame();
}

Routine MainScript::RunRoulette() {
  StartRoutine(SorteoMinigamePreparation());
  _loopClipChannel = AudioManager::instance().PlayClipInLoop(_audiosMain[kRouletteLoop]);
  _minigameSelector->SorteoMinigame();
  co_await WaitUntil([this] { return _minigameSelector->sorteoFin; });
  // On the bottom game the roulette ends without the press that stops its loop.
  AudioManager::instance().StopClipLoop(_loopClipChannel);
}

// Makes the play button the stop button, but not before the roulette is stepping.
Routine MainScript::SorteoMinigamePreparation() {
  MinigameSelector& roulette = *_minigameSelector;
  co_await WaitUntil([&roulette] { return roulette.sorteando && !roulette.sorteoCanContinue; });
  ReleasePlay();
  roulette.sorteoCanContinue = true;
}

Routine MainScript::LoadMinigame() {
  MarqueeManager& marquee = MarqueeManager::instance();
  const char* scene = WonMinigameScene();
  co_await marquee.FadeToBlack();
  marquee.HideMarquee(false);
  Brelix::LoadSceneAsync(scene ? scene : kHomeScene);
}

}  // namespace zerrow
