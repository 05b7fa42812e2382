/*
 * Shows the gang, lets the highlight roam over its free members, and then moves it to the member
 * in `_playResult.chosen`, whatever item it stopped on. `ShowMember` puts only free members into
 * `_walk`, so it has to run before the roaming starts. The gang is fetched from `GameManager`
 * again at the end, where the catch is recorded.
 */
#include "minigames/se_busca_manager.h"

#include <algorithm>
#include <span>

#include "core/game_manager.h"
#include "platform/animation/flash.h"
#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

constexpr int kBoss = 0;
constexpr int kBonosPrize = 1;
constexpr float kCapturePause = 0.5f;

}  // namespace

bool SeBuscaManager::SetData() {
  const std::span<GangPrize> gang = GameManager::instance().CurrentGang();
  const int members = static_cast<int>(std::min(gang.size(), evilManItems.size()));
  // May fall on an arrested member: the roaming turns this one off and draws from `_walk` before
  // it lights anything.
  _currentItem = Random::Range(0, members);
  for (int member = 0; member < std::ssize(evilManItems); ++member) {
    evilManItems[member]->node().SetActive(member < members);
    if (member < members) ShowMember(member, gang[member]);
  }
  // A choice outside the shown members is refused, as the end animation indexes the scene's lists
  // with it.
  return _playResult.chosen >= 0 && _playResult.chosen < members;
}

void SeBuscaManager::ShowMember(int member, const GangPrize& prize) {
  ShowPrize(*frameValues[member], *prizeIcons[member], prize.value, prize.type == kBonosPrize);
  if (prize.isArrested) {
    ShowArrested(member);
  } else {
    evilManCaptured[member]->SetEnabled(false);
    _walk.Add(member);
  }
}

void SeBuscaManager::ShowArrested(int member) {
  frameImages[member]->sprite = _evilManCapturedFrameSprite[member];
  frameImages[member]->SetEnabled(true);
  frameValues[member]->SetEnabled(false);
  prizeIcons[member]->SetEnabled(false);
  evilManImages[member]->color = capturedImageColor;
  evilManCaptured[member]->SetEnabled(true);
}

void SeBuscaManager::SetHighlight(int item, bool lit) { evilManOutlines[item]->SetEnabled(lit); }

Routine SeBuscaManager::PlayIntroAnimation() {
  FadeInInstructions();
  SoundCue::Play(_ac_v_SeBusca);
  StartMusic(_ac_t_SeBuscaLoop);
  co_await PlayNextItemAnimation();
}

Routine SeBuscaManager::PlayEndAnimation() {
  const int caught = _playResult.chosen;
  Play(_ac_fx_Seleccion);
  ClearInstructions();
  // Off before on: when the highlight has stopped on the caught member, the other order would
  // leave it dark.
  SetHighlight(_currentItem, false);
  SetHighlight(caught, true);

  co_await FlickerPrize(caught);
  co_await WaitSeconds(kCapturePause);
  StopMusic();
  AnnounceCapture(caught);
  co_await UntilJingleOrPause();
  Leave();
}

Routine SeBuscaManager::FlickerPrize(int member) {
  co_await _aSource.UntilOver();
  Play(_ac_fx_Capturado);
  co_await Flash(flickerTimes, flickerSpeed, [this, member](bool atLarge) {
    SetHighlight(member, atLarge);
    evilManCaptured[member]->SetEnabled(!atLarge);
    frameImages[member]->SetEnabled(!atLarge);
  });
  // Sets the final look outright, whichever phase the flashing ended in.
  SetHighlight(member, false);
  ShowArrested(member);
  co_await _aSource.UntilOver();
}

void SeBuscaManager::AnnounceCapture(int member) {
  const bool isBoss = member == kBoss;
  _instructions->SetText(isBoss ? "¡FIN DE LA BANDA!" : "¡EL JEFE ESCAPÓ!");
  FadeInInstructions();
  Play(isBoss ? _ac_t_FinDeLaBandaLoopEnd : _ac_t_SeBuscaLoopEnd);

  // With the boss caught, the slot takes the next gang from the result instead.
  const std::span<GangPrize> gang = GameManager::instance().CurrentGang();
  if (!isBoss && member < std::ssize(gang)) gang[member].isArrested = true;
}

}  // namespace zerrow
