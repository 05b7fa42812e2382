// The nudge (avance) controls, by hand and automatic.
#include "platform/runtime/frame.h"
#include "platform/ui/button.h"
#include "shell/button_pressed.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

// Lets the player nudge reels by hand or leaves the nudges to an automatic run, then has the
// result requested. By hand, ReelClickAvance counts each nudge, and FinAvances sends them after
// the last one or when the player stops early. CheckAutoAvances starts the automatic run, at once
// or after a cool-down that can be cancelled. Both ways share advanceAnimEnd, which is false while
// either is busy and keeps them from overlapping.
constexpr float kCoolDownSeconds = 2;

bool AllNudgesAreUsed() {
  return State().usedAdvances >= OrEmpty(Features().advances).totalAdvances;
}

}  // namespace

// A nudge made after the request has gone would move a strip that the server knows nothing of.
void MainScript::SetAdvancesOpen(bool open) {
  _advancesAreOpen = open;
  for (Button* reel : _reelsManager->_advanceButtons) reel->SetEnabled(open);
}

void MainScript::ReelClickAvance(int reelNum) {
  HUDManager& hud = Hud();
  if (!_advancesAreOpen || _reelsManager->reelsAreMoving || !hud.advanceAnimEnd ||
      hud.autoAdvancesIsToggled || AllNudgesAreUsed()) {
    return;
  }
  // The strip has no further figure to bring onto the prize line.
  if (State().selectedAdvances[reelNum] >= ReelsManager::kPrizeRow) return;

  // Raised before the reel is told to move, so another click is already refused by the check
  // above.
  _reelsManager->reelsAreMoving = true;
  hud.autoAdvancesToggle->SetButtonActive(false);
  ++State().usedAdvances;
  ++State().selectedAdvances[reelNum];
  hud.advanceAnimEnd = false;
  // With totalAdvances at 3, the third nudge gets here with usedAdvances at 3. ReelClickAvanceIE
  // then ends the nudges itself, so the button is no longer needed.
  if (AllNudgesAreUsed()) hud.DisableEndAdvancesButton();
  _reelsManager->ReelClick(reelNum);
  StartRoutine(ReelClickAvanceIE());
}

Routine MainScript::ReelClickAvanceIE() {
  co_await WaitUntil([this] { return !_reelsManager->reelsAreMoving && Hud().advanceAnimEnd; });
  if (AllNudgesAreUsed()) FinAvances(false);
}

void MainScript::FinAvances(bool finFromButton) {
  HUDManager& hud = Hud();
  // SendAdvances closes the nudges, so a later call stops here instead of sending again.
  if (!_advancesAreOpen || !hud.advanceAnimEnd) return;
  hud.ActivaNormalHUD();
  hud.DisableEndAdvancesButton();
  hud.StopAudioLoop();
  if (finFromButton) hud.StopBlinkingIvy();
  LockControls();
  StartRoutine(SendClickToServer());
}

void MainScript::CheckAutoAvances(bool comesFromButton) {
  HUDManager& hud = Hud();
  ButtonPressed& toggle = *hud.autoAdvancesToggle;
  if (comesFromButton && !(toggle.node().Get<Button>()->interactable && toggle.isPressed)) return;
  // The automatic run needs an untouched offer; after one nudge by hand it no longer starts.
  if (State().usedAdvances != 0) return;

  const bool isIdle = hud.advanceAnimEnd && !_reelsManager->reelsAreMoving;
  if (isIdle && comesFromButton && State().status != RETENTIONS) {
    // The flag still holds the old setting here, so true means that this press switches it off.
    if (!Game().HasAdvances()) Play(hud.autoAdvancesIsToggled ? kAutoNudgeOff : kAutoNudgeOn);
    hud.ToggleAutoAdvance();
  }
  if (!hud.autoAdvancesIsToggled || !_advancesAreOpen) return;

  if (isIdle) {
    StartAutoAvances(comesFromButton);
  } else if (comesFromButton && !hud.advanceAnimEnd && hud.autoAdvancesCoolingTime) {
    // Clearing this flag is what cancels: DelayAutoAvanceIE wakes, finds it false and sends
    // nothing. Setting advanceAnimEnd again below gives the nudges back to the player.
    hud.autoAdvancesCoolingTime = false;
    hud.CoolingTimeDisabled();
    hud.ToggleAutoAdvance();
    hud.advanceAnimEnd = true;
  }
}

void MainScript::StartAutoAvances(bool comesFromButton) {
  Brelix::Log("AUTO ADVANCE!", Brelix::Blue);
  HUDManager& hud = Hud();
  hud.advanceAnimEnd = false;
  hud.SetAutoAdvancesInteractables(false);
  hud.autoAdvancesToggle->SetButtonActive(false);
  if (comesFromButton) {
    hud.StopBlinkingIvy();
    StartRoutine(SendClickToServer());
  } else {
    StartRoutine(DelayAutoAvanceIE());
  }
}

// Gives the player a moment to switch auto-nudge off before it plays for them.
Routine MainScript::DelayAutoAvanceIE() {
  HUDManager& hud = Hud();
  hud.StartAutoAdvancesCooldownAnim(kCoolDownSeconds);
  hud.autoAdvancesCoolingTime = true;
  Brelix::Log("DELAYING AUTO ADVANCE...", Brelix::Green);
  const double end = Time::Now() + kCoolDownSeconds;
  co_await WaitUntil([&hud, end] { return Time::Now() >= end || !hud.autoAdvancesCoolingTime; });
  // Still true means that the time ran out without a cancel. It is cleared before sending, so a
  // late press cannot cancel a request on its way.
  if (hud.autoAdvancesCoolingTime) {
    hud.autoAdvancesCoolingTime = false;
    StartRoutine(SendClickToServer());
  }
  hud.StopAutoAdvancesCooldownAnim();
}

}  // namespace zerrow
