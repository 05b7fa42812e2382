#pragma once

#include <vector>

#include "core/mission_records.h"
#include "platform/runtime/resources.h"
#include "platform/ui/image.h"

namespace zerrow {

class MissionManager;

// The mission's bar, with a bullet for each challenge. The bullets count collections from the
// left; they do not stand for particular challenges.
//
// Child 0 is the bar, which grows to the right, and child 1 the container of the bullets.
class MissionProgressManager final : public Component {
 public:
  static constexpr float PROGRESS_BAR_MAX_WIDTH = 736;

  MissionManager* _missionManager = nullptr;
  Sprite _completedBullet;
  float _progressSpeed = 0.005f;  // seconds for each unit of width
  Template _itemTemplate;

  void SetProgressValues(bool isCompleted, const std::vector<Challenge>& challenges);
  // Grows the bar to the next bullet and pops it. The last one completes the mission.
  Routine StepToNextBullet();

 private:
  float WidthUpTo(int bullet) const { return _firstStepDist + _bulletsDist * bullet; }
  Routine GrowBar(float width);

  Node* _progressBarRT = nullptr;
  Node* _itemsContainer = nullptr;
  float _containerWidth = 0;
  int _maxSteps = 0;
  int _currentStep = 0;  // bullets already marked
  float _firstStepDist = 0;
  float _bulletsDist = 0;
  std::vector<Image*> _items;
};

}  // namespace zerrow
