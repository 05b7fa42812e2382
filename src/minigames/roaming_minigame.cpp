/*
 * Runs the roaming highlight and its stop: the press sets `_hasSelectedItem`, which the roaming
 * loop checks only after its current wait, so the end animation starts while that last wait is
 * still pending.
 */
#include "minigames/roaming_minigame.h"

#include "platform/runtime/frame.h"

namespace zerrow {

void RoamingMinigame::SelectItem() {
  if (_isAnimating || _hasSelectedItem) return;
  _hasSelectedItem = true;
  _isAnimating = true;
  _playBtn->interactable = false;
  StartRoutine(PlayEndAnimation());
}

Routine RoamingMinigame::PlayNextItemAnimation() {
  _isAnimating = false;
  _playBtn->interactable = true;
  while (!_hasSelectedItem) {
    SetHighlight(_currentItem, false);
    _currentItem = _walk.Draw(_currentItem);
    SetHighlight(_currentItem, true);
    co_await WaitSeconds(Random::Range(minimumTimeToSelect, maximumTimeToSelect));
  }
}

}  // namespace zerrow
