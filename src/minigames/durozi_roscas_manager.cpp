/*
 * Fills one donut for each turn of the draw while the box is closed, then opens the box, uncovers
 * the prizes and hands over to PlayNextItemAnimation. The end posts `_currentItem`, shows its
 * prize large while the donut blinks, and runs the box frames backwards before leaving. From the
 * pick on, `_turns` is read by `_currentItem`, so that has to be a donut with a turn; only such
 * donuts join `_walk`.
 */
#include "minigames/durozi_roscas_manager.h"

#include <algorithm>

namespace zerrow {
namespace {

// The order matters: types after kBonos come with a mark, and those from kBonosAndFootprint on pay
// bonos. IsBonos and SetPrizeShown both compare by it.
enum PrizeType {
  kCoins,
  kBonos,
  kCoinsAndFootprint,
  kCoinsAndFingerprint,
  kBonosAndFootprint,
  kBonosAndFingerprint,
};

bool IsBonos(int type) { return type == kBonos || type >= kBonosAndFootprint; }

}  // namespace

bool DuroziRoscasManager::SetData() {
  _turns = ReadTurns<Suspect>();
  _turns.resize(std::min(_turns.size(), items.size()));
  for (int donut = 0; donut < std::ssize(items); ++donut) {
    SetPrizeShown(donut, false);
    SetHighlight(donut, false);
    if (donut < std::ssize(_turns)) SetDonut(donut, _turns[donut]);
  }
  ShowBox(0);
  return !_turns.empty();
}

void DuroziRoscasManager::SetDonut(int donut, const Suspect& prize) {
  _walk.Add(donut);
  const int type = prize.type;
  ShowPrize(*items[donut]->text, *itemsIcon[donut], prize.chosen, IsBonos(type));
  if (type == kCoinsAndFootprint || type == kBonosAndFootprint) {
    ShowFrame(*itemsPrint[donut], FootprintSprite);
  } else if (type == kCoinsAndFingerprint || type == kBonosAndFingerprint) {
    ShowFrame(*itemsPrint[donut], FingerprintSprite);
  }
}

void DuroziRoscasManager::SetPrizeShown(int donut, bool shown) {
  items[donut]->text->SetEnabled(shown);
  itemsIcon[donut]->SetEnabled(shown);
  // SetData hides donuts that may have no turn, so `shown` has to be tested before `_turns` is
  // read.
  itemsPrint[donut]->SetEnabled(shown && _turns[donut].type > kBonos);
}

// So that what was won reads at a glance while the pick blinks.
void DuroziRoscasManager::ShowPick() {
  for (int donut = 0; donut < std::ssize(itemsDim); ++donut) {
    itemsDim[donut]->SetEnabled(donut != _currentItem);
  }
  const Suspect& prize = _turns[_currentItem];
  ShowPrize(*pickValue, *pickIcon, prize.chosen, IsBonos(prize.type));
  pickPrize->node().SetWorldPosition(items[_currentItem]->node().worldPosition());
  pickPrize->SetEnabled(true);
}

void DuroziRoscasManager::ShowBox(int frame) {
  ShowFrame(*DuroziRoscasBox, DuroziRoscasBoxSprites[frame]);
  // at() throws on a sixth frame, as the sprites are counted apart from the positions.
  DuroziRoscasBox->node().localPosition = _boxPos.at(frame);
}

void DuroziRoscasManager::SetHighlight(int item, bool lit) { items[item]->sprite->SetEnabled(lit); }

Routine DuroziRoscasManager::PlayIntroAnimation() {
  FadeInInstructions();
  Play(_ac_v_EligeUnaRosca);
  co_await WaitEndSound();
  // Begins at 1, since SetData has already shown the closed box.
  for (int frame = 1; frame < std::ssize(DuroziRoscasBoxSprites); ++frame) {
    co_await WaitSeconds(OpenSpriteSpeed);
    ShowBox(frame);
  }
  for (int donut = 0; donut < std::ssize(_turns); ++donut) SetPrizeShown(donut, true);
  co_await PlayNextItemAnimation();
}

// The music comes in when the voice is over.
Routine DuroziRoscasManager::WaitEndSound() {
  co_await _aSource.UntilOver();
  StartMusic(_ac_t_RosquillasLoop);
}

Routine DuroziRoscasManager::PlayEndAnimation() {
  StopMusic();
  ClearInstructions();
  PlayMinigameRequestRueda request;
  request.payLoad.turn = _currentItem;
  // The send runs while the prize blinks, and LeaveWhenDone waits for whatever is left of it.
  PostPick(request);
  ShowPick();
  co_await FlickerPrize();

  itemsContainer->SetActive(false);
  // The index is signed so that the count can pass below zero and end the loop.
  for (int frame = static_cast<int>(DuroziRoscasBoxSprites.size()) - 1; frame >= 0; --frame) {
    co_await WaitSeconds(OpenSpriteSpeed);
    ShowBox(frame);
  }
  co_await LeaveWhenDone();
}

Routine DuroziRoscasManager::FlickerPrize() {
  Play(_ac_v_Mmmm);
  if (IsMuted()) co_await ItemSpriteFlick(FlickerTimes);
  while (_aSource.IsPlaying()) co_await ItemSpriteFlick(1);
  Play(_ac_t_RosquillasLoopFin);
}

Routine DuroziRoscasManager::ItemSpriteFlick(int times) {
  return Blink(items[_currentItem]->sprite, times, FlickerSpeed);
}

}  // namespace zerrow
