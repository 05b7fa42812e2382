// Spinning and stopping the reels, holds and nudges.
#include <numeric>

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/runtime/frame.h"
#include "platform/ui/image.h"
#include "shell/button_toggle.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr float kShakeSeconds = 0.5f;

// Swaps a strip for its blur, and lifts it so that the stop can drop it into place.
void StartBlur(Node& strip, Animator& blur, float lift) {
  blur.node().SetActive(true);
  strip.SetActive(false);
  // A random starting point keeps the strips from blurring in step.
  blur.Play(ReelsManager::kBlurState, Random::Range(0.f, 1.f));
  strip.localPosition.y += lift;
}

// The target is the strip's absolute resting height, so whatever lift it had is gone after the
// landing.
Tween Land(Node& strip, Node& blur, float restY, float seconds) {
  blur.SetActive(false);
  strip.SetActive(true);
  return MoveLocalY(strip, restY, seconds).Ease(Ease::OutElastic);
}

}  // namespace

void ReelsManager::BlurShow(bool show) {
  // Set before the routine starts, so the reels count as moving as soon as this returns. After a
  // start it stays set until a stop has landed the last strip.
  reelsAreMoving = true;
  StartRoutine(BlurShowIE(show));
}

Routine ReelsManager::BlurShowIE(bool show) {
  if (show) {
    State().cameraIsDown ? SpinBottom() : SpinTop();
    co_return;
  }
  co_await (State().cameraIsDown ? StopBottom() : StopTop());
  reelsAreMoving = false;
  reelsStopForSiren = true;
}

void ReelsManager::SpinBottom() {
  const GameStatus& state = State();
  for (int reel = 0; reel < kReels; ++reel) {
    // Holds count just in a RETENTIONS play; values left in the list do not stop a reel in other
    // plays.
    if (state.status == RETENTIONS && state.selectedRetentions[reel] != 0) continue;
    // Nudges leave a strip low, and any feature may have come between them and this spin.
    ResetBottomReelPos(reel);
    // The lift is added to the present height, so it must start from the resting place or lifts
    // and nudges would pile up.
    StartBlur(*_bottomReelLine[reel], *_bottom.blurs[reel], _spriteDistanceY);
  }
}

void ReelsManager::SpinTop() {
  // A sound still running in _aSource is not cut off; the reels then spin without their own.
  if (!_aSource.IsPlaying()) _aSource = Play(kTopSpin);
  for (int column = 0; column < kReels; ++column) {
    StartBlur(*_topLeftReelLine[column], *_topLeft.blurs[column], _spriteTopDistanceY);
    StartBlur(*_topRightReelLine[column], *_topRight.blurs[column], _spriteTopDistanceY);
  }
}

Routine ReelsManager::StopBottom() {
  for (int reel = 0; reel < kReels; ++reel) {
    // An inactive blur means that the reel was held and did not spin, so there is nothing to land.
    if (!_bottomBlurLine[reel]->activeSelf()) continue;
    Play(kReelLands);
    co_await Land(*_bottomReelLine[reel], *_bottomBlurLine[reel], _originalBottomReelPosY,
                  _reelAdvanceDuration * 1.5f);
    co_await WaitSeconds(_reelAdvanceDuration / 3);
  }
}

Routine ReelsManager::StopTop() {
  // Waits for the spin sound alone; any other sound in _aSource does not delay the stop.
  if (_aSource.IsPlaying(_audiosReels[kTopSpin])) co_await _aSource.UntilOver();
  for (int column = 0; column < kReels; ++column) {
    // SpinTop starts both games together, so the left blur answers for the right one as well.
    if (!_topLeftBlurLine[column]->activeSelf()) continue;
    Play(kColumnLands);
    // Not waited for, so the right column falls beside the left one, which takes the same time.
    Land(*_topRightReelLine[column], *_topRightBlurLine[column], _originalTopReelPosY,
         _reelAdvanceDuration);
    co_await Land(*_topLeftReelLine[column], *_topLeftBlurLine[column], _originalTopReelPosY,
                  _reelAdvanceDuration);
    co_await WaitSeconds(_reelAdvanceDuration / 3);
  }
}

void ReelsManager::ResetBottomReelPos(int lineNum) {
  _bottomReelLine[lineNum]->localPosition.y = _originalBottomReelPosY;
}

Routine ReelsManager::ShakeReels() {
  std::vector<Tween> shakes;
  for (Node* strip : _bottomReelLine) {
    shakes.push_back(ShakePosition(*strip, kShakeSeconds, _shakeStrength, _shakeVibrato));
  }
  // All shakes are created before the first wait, so the strips shake together and not one after
  // another.
  for (const Tween& shake : shakes) co_await shake;
}

// Nudges come before holds: with both on offer, a click nudges.
void ReelsManager::ReelClick(int reelNum) {
  if (Game().HasAdvances()) {
    StartRoutine(NudgeByHand(reelNum));
    Hud().SetAutoAdvancesInteractables(false);
  } else if (Game().HasRetentions() && retentionsAreReady) {
    ToggleHold(reelNum);
  }
}

void ReelsManager::ToggleHold(int reel) {
  std::vector<int>& holds = State().selectedRetentions;
  holds[reel] = holds[reel] == 0 ? 1 : 0;
  ShowHold(reel);

  // Counts the held reels after the change. Letting go of one while another stays held makes no
  // sound.
  const auto held = kReels - std::ranges::count(holds, 0);
  if (held == 0) {
    Play(kHoldsReleased);
  } else if (holds[reel] != 0) {
    Play(kReelHeld);
  }

  // Something has to spin, so a third hold takes the place of the other two.
  for (int other = 0; held == kReels && other < kReels; ++other) {
    // With holds 1, 0, 1 a click on reel 1 gives 1, 1, 1, and this loop leaves 0, 1, 0.
    if (other == reel) continue;
    holds[other] = 0;
    Hud().HoldButtons()[other]->SetUnpressedAnim();
    ShowHold(other);
  }
  ToggleFigureRetentionsShine(false);
}

void ReelsManager::ShowHold(int reel) {
  Hud().HoldMarkers()[reel]->SetEnabled(State().selectedRetentions[reel] != 0);
  SetReelsShadow(reel, false);
}

// Pass true when the figures are at rest on new reels. With true while a figure shines, its
// shining sprite would be stored as the normal one; with false the sprites stored before are used.
void ReelsManager::ToggleFigureRetentionsShine(bool needFirstSprites) {
  _blinkGrid = kCentreLine;
  const std::vector<Image*> cells = BlinkGridImages();
  if (needFirstSprites) KeepSprites(cells);
  for (int reel = 0; reel < kReels; ++reel) {
    ShowShine(cells, reel, State().selectedRetentions[reel] == 1);
  }
}

// Relies on _blinkGrid and the stored sprites, so it must run before another blink replaces them.
void ReelsManager::ResetShinningFigures() {
  const std::vector<Image*> cells = BlinkGridImages();
  for (size_t i = 0; i < cells.size(); ++i) ShowShine(cells, i, false);
}

ReelsManager::BottomLine ReelsManager::NudgedLine() {
  BottomLine line = kCentreLine;
  // Each nudge brings the entry before onto the centre line, the same reckoning as in OnPrizeLine.
  for (int reel = 0; reel < kReels; ++reel) line[reel] -= State().selectedAdvances[reel];
  return line;
}

Routine ReelsManager::Nudge(int reel) {
  Hud().DesactivaAdvanceNum();
  Play(kReelLands);
  Node& strip = *_bottomReelLine[reel];
  // Moves from where the strip stands, so repeated nudges add up.
  co_await MoveLocalY(strip, strip.localPosition.y - _spriteDistanceY, _reelAdvanceDuration)
      .Ease(Ease::OutBack);
}

Routine ReelsManager::NudgeByHand(int reel) {
  co_await Nudge(reel);
  reelsAreMoving = false;
}

Routine ReelsManager::PlayAutoAdvances() {
  std::vector<int> counts = OrEmpty(Features().advances).reelsAutomaticSequence;
  // A missing or short sequence is filled with zeros, so reels without a count are not nudged.
  counts.resize(kReels);
  // At most kPrizeRow nudges, because that many bring entry 0 onto the prize line and there is
  // none before it.
  for (int& count : counts) count = std::clamp(count, 0, kPrizeRow);
  // Stored even when all are zero, since the prize line is worked out from these counts.
  State().selectedAdvances = counts;
  if (std::reduce(counts.begin(), counts.end()) == 0) co_return;

  reelsAreMoving = true;
  Hud().DisableEndAdvancesButton();
  for (int reel = 0; reel < kReels; ++reel) {
    for (int i = 0; i < counts[reel]; ++i) {
      // Cleared before the nudge, so that an end signalled while the strip still moves is not lost
      // to the wait below.
      Hud().advanceAnimEnd = false;
      ++State().usedAdvances;
      co_await Nudge(reel);
      co_await WaitUntil([] { return Hud().advanceAnimEnd; });
      co_await WaitSeconds(_reelAdvanceDuration * 0.5f);
    }
  }
  Hud().StopAudioLoop();
  reelsAreMoving = false;
}

}  // namespace zerrow
