#pragma once

#include "minigames/anti_repeat_walk.h"
#include "minigames/minigame.h"
#include "platform/ui/button.h"

namespace zerrow {

// A minigame in which a highlight roams over the items until the player presses STOP.
class RoamingMinigame : public Minigame {
 public:
  Button* _playBtn = nullptr;  // STOP, on offer only while the highlight roams
  float minimumTimeToSelect;
  float maximumTimeToSelect;

  void SelectItem();

 protected:
  // The bounds of the highlight's stay on an item.
  RoamingMinigame(float shortestStay, float longestStay)
      : minimumTimeToSelect(shortestStay), maximumTimeToSelect(longestStay) {}

  virtual void SetHighlight(int item, bool lit) = 0;
  // Starts at the press, with the highlight resting on `_currentItem`.
  virtual Routine PlayEndAnimation() = 0;

  // Roams over the keys of `_walk` until STOP.
  Routine PlayNextItemAnimation();

  AntiRepeatWalk _walk;
  int _currentItem = 0;

 private:
  bool _hasSelectedItem = false;
};

}  // namespace zerrow
