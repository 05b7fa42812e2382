/*
 * Plays a shell game with the draw's badge prizes. The intro runs strictly in turn: out of the
 * box, prizes shown and hidden, shuffle, and only then are the buttons opened. FlickerItems blinks
 * the highlights until SelectItem sets `_selectedBox`, and PlayShowPriceAnimation reveals the
 * pick. An index names the same view, button and prize throughout, while `_places` holds where
 * each index now stands. The way out waits for `_hasSentToServer`, which the send sets after a
 * free pick and FlickerItem sets when the prize is fixed.
 */
#include "minigames/insignias_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"

namespace zerrow {
namespace {

constexpr float kBoxFrameSeconds = 0.1f;
constexpr float kTakeOutSeconds = 0.5f;
constexpr float kTableY = -300;
constexpr float kTableScale = 1.125f;
constexpr float kMemoriseSeconds = 2;
constexpr float kPauseAfterTurning = 0.25f;
constexpr float kPauseAfterShuffle = 1;

// The other three of the five moves are swaps.
constexpr int kMoveKinds = 5;
constexpr int kRotateForward = 0;
constexpr int kRotateBackwards = 1;

}  // namespace

bool InsigniasManager::SetData() {
  preSorted = _playResult.selectedBadge != 0;
  _shuffledItems = _playResult.leftBadges;
  // Keeps a view free for the fixed prize: with five views, at most four of the other badges stay.
  _shuffledItems.resize(std::min(_shuffledItems.size(), items.size() - (preSorted ? 1 : 0)));
  if (preSorted) {
    // The upper end is left out, so with four other badges the place runs from 0 to 4, where 4
    // puts the fixed prize last.
    const int place = Random::Range(0, badgeCount() + 1);
    _shuffledItems.insert(_shuffledItems.begin() + place, _playResult.selectedBadge);
  }

  for (int badge = 0; badge < std::ssize(items); ++badge) {
    if (badge < badgeCount()) items[badge]->text->SetText(CoinsText(_shuffledItems[badge]));
    items[badge]->node().SetActive(badge < badgeCount());
    items[badge]->text->SetEnabled(false);
    itemImages[badge]->SetEnabled(false);
  }
  SetHighlights(false);
  SetPickOpen(false);
  return badgeCount() > 0;
}

void InsigniasManager::SetPickOpen(bool open) {
  _isAnimating = !open;
  for (Button* button : itemButtons) button->interactable = open;
}

void InsigniasManager::SetHighlights(bool lit) {
  for (SingleItem* item : items) item->sprite->SetEnabled(lit);
}

Routine InsigniasManager::PlayIntroAnimation() {
  co_await PlayToEnd(_ac_v_AtrapaLasInsignias);
  StartMusic(_ac_t_InsigniasLoop);
  co_await TakeOutOfTheBox();
  co_await PlayShowItems();
  co_await PlayShuffleAnimation();
  FadeInInstructions();
  SetPickOpen(true);
  co_await FlickerItems();
}

Routine InsigniasManager::TakeOutOfTheBox() {
  for (const Sprite& frame : boxesOpen) {
    co_await WaitSeconds(kBoxFrameSeconds);
    ShowFrame(*boxes, frame);
  }
  for (int badge = 0; badge < badgeCount(); ++badge) {
    Node& view = items[badge]->node();
    itemImages[badge]->SetEnabled(true);
    // Only the rotation is awaited, so a badge travels to the table while the next one is turning.
    co_await Rotate(view, 0, kTakeOutSeconds);
    MoveLocalY(view, kTableY, kTakeOutSeconds).Ease(Ease::OutSine);
    Scale(view, kTableScale, kTakeOutSeconds).Ease(Ease::OutSine);
  }
  ShowFrame(*boxes, boxesEmpty);
}

Routine InsigniasManager::PlayShowItems() {
  for (int badge = 0; badge < badgeCount(); ++badge) {
    co_await RotateItem(badge, true);
    items[badge]->text->SetEnabled(true);
    co_await PlayToEnd(_ac_fx_MuestraValor);
  }
  co_await WaitSeconds(kMemoriseSeconds);
  for (int badge = 0; badge < badgeCount(); ++badge) {
    // The text goes before the badge turns, as it came only after the badge was face up, so it is
    // never seen over a turning badge.
    items[badge]->text->SetEnabled(false);
    co_await RotateItem(badge, false);
    co_await WaitSeconds(kPauseAfterTurning);
  }
}

Routine InsigniasManager::RotateItem(int item, bool forward) {
  // Turning back holds each frame half as long: with six frames at 0.1 seconds, 0.6 seconds one
  // way and 0.3 the other.
  return forward ? PlayFrames(itemImages[item], itemRot, rotationAnimSpeed)
                 : PlayFrames(itemImages[item], Backwards(itemRot), rotationAnimSpeed / 2);
}

Routine InsigniasManager::PlayShuffleAnimation() {
  _trileroLoopClipChannel = AudioManager::instance().PlayClipInLoop(_ac_fx_TrileroInsignias);
  const float speed = preSorted ? ShuffleSpeedPreSorted : ShuffleSpeedNotPreSorted;
  for (int badge = 0; badge < badgeCount(); ++badge) {
    // Read only now, because the last badge's move out of the box is not awaited. The two seconds
    // for memorising outlast its half second, so the positions are final.
    _places.push_back(items[badge]->node().localPosition);
  }
  for (int move = 0; move < shuffleTimes; ++move) {
    // ShuffleOnce only starts a move, and this wait gives the one before it time to arrive. The
    // last one arrives during the pause after the loop.
    co_await WaitSeconds(speed);
    ShuffleOnce(speed);
  }
  AudioManager::instance().StopClipLoop(_trileroLoopClipChannel);
  co_await WaitSeconds(kPauseAfterShuffle);
}

void InsigniasManager::ShuffleOnce(float speed) {
  // A lone badge has nowhere to go, and the draw of a second one below needs at least two.
  if (badgeCount() < 2) return;
  const int kind = Random::Range(0, kMoveKinds);
  if (kind == kRotateForward) return ShuffleItemsRotatingForward(speed);
  if (kind == kRotateBackwards) return ShuffleItemsRotatingBackwards(speed);
  const int first = Random::Range(0, badgeCount());
  // Drawn from one fewer and stepped over `first`, so the two always differ. With four badges and
  // `first` at 1, draws of 0, 1 and 2 give 0, 2 and 3.
  const int other = Random::Range(0, badgeCount() - 1);
  ShuffleItems(first, other >= first ? other + 1 : other, speed);
}

void InsigniasManager::ShuffleItemsRotatingForward(float speed) {
  // Places A, B, C become B, C, A: each badge moves to the next one's place, and the last takes
  // the first's.
  std::ranges::rotate(_places, _places.begin() + 1);
  MoveToPlaces(speed);
}

void InsigniasManager::ShuffleItemsRotatingBackwards(float speed) {
  std::ranges::rotate(_places, _places.end() - 1);
  MoveToPlaces(speed);
}

void InsigniasManager::ShuffleItems(int item1, int item2, float speed) {
  std::swap(_places[item1], _places[item2]);
  MoveToPlaces(speed);
}

void InsigniasManager::MoveToPlaces(float speed) {
  for (int badge = 0; badge < badgeCount(); ++badge) {
    MoveLocal(items[badge]->node(), _places[badge], speed);
  }
}

Routine InsigniasManager::FlickerItems() {
  for (bool lit = true; _selectedBox < 0; lit = !lit) {
    SetHighlights(lit);
    co_await WaitSeconds(flickerSpeed);
  }
}

void InsigniasManager::SelectItem(int column) {
  if (_isAnimating) return;
  SetPickOpen(false);
  // Put out here because FlickerItems may be in the middle of its wait; when it wakes it finds a
  // pick and ends without touching them.
  SetHighlights(false);
  _selectedBox = column;
  StartRoutine(PlayShowPriceAnimation());
}

Routine InsigniasManager::PlayShowPriceAnimation() {
  SingleItem& picked = *items[_selectedBox];
  ClearInstructions();
  co_await RotateItem(_selectedBox, true);
  // Written while the text is still hidden, so the badge's own value does not flash up first.
  if (preSorted) picked.text->SetText(CoinsText(_playResult.selectedBadge));
  picked.text->SetEnabled(true);
  // The highlight takes the face-up shape, so that FlickerItem's blink fits the badge.
  ShowFrame(*picked.sprite, itemRot.back());
  co_await PlayToEnd(_ac_fx_MuestraValor);

  StopMusic();
  Play(_ac_t_InsigniasLoopEnd);
  if (!preSorted) {
    GameManager::instance().gameStatus.playResultFinished = true;
    PlayMinigameRequestWanted request;
    // Without a fixed prize nothing was inserted, so this is also the badge's index in the draw's
    // `leftBadges`.
    request.payLoad.chosen = _selectedBox;
    PostPick(request);
  }
  StartRoutine(FlickerItem());
  co_await LeaveWhenDone();
}

Routine InsigniasManager::FlickerItem() {
  co_await Blink(items[_selectedBox]->sprite, flickerPrizeTimes, flickerPrizeSpeed);
  // With nothing to send, the blink is what the way out waits for.
  if (preSorted) _hasSentToServer = true;
}

}  // namespace zerrow
