/*
 * Lays out one bullet per challenge and grows the bar as rewards are collected. SetProgressValues
 * must run first, and once, since it finds the nodes and appends the bullets. StepToNextBullet
 * then advances _currentStep, which both share, and after the last bullet marks the mission
 * completed and has the panel redraw.
 */
#include "missions/mission_progress_manager.h"

#include "core/game_manager.h"
#include "missions/mission_manager.h"
#include "platform/animation/tween.h"

namespace zerrow {
namespace {

constexpr float kBulletY = -2.57f;
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.6f;

}  // namespace

void MissionProgressManager::SetProgressValues(bool /*isCompleted*/,
                                               const std::vector<Challenge>& challenges) {
  _progressBarRT = &node().child(0);
  _itemsContainer = &node().child(1);
  _containerWidth = _itemsContainer->size.x;
  // The bar starts this far left of the first bullet. With a container 600 wide it is (736 - 600)
  // / 2 = 68; five bullets are then 150 apart, and the third is reached at 68 + 300 = 368.
  _firstStepDist = (PROGRESS_BAR_MAX_WIDTH - _containerWidth) / 2;
  _maxSteps = static_cast<int>(challenges.size());
  // A single challenge has no gap to divide by, so the distance is 0.
  _bulletsDist = _maxSteps > 1 ? _containerWidth / (_maxSteps - 1) : 0;

  for (int step = 0; step < _maxSteps; ++step) {
    Node& bullet = _itemTemplate.Instantiate(_itemsContainer);
    bullet.localPosition = {-_containerWidth / 2 + _bulletsDist * step, kBulletY};
    _items.push_back(bullet.Get<Image>());
  }
  for (const Challenge& challenge : challenges) {
    if (challenge.status.hasBeenCollected) _items[_currentStep++]->sprite = _completedBullet;
  }

  float& width = _progressBarRT->size.x;
  if (_currentStep == 0) {
    width = 0;
  } else {
    // A full count fills the whole bar, past the last bullet.
    width = _currentStep == _maxSteps ? PROGRESS_BAR_MAX_WIDTH : WidthUpTo(_currentStep - 1);
  }
}

Routine MissionProgressManager::StepToNextBullet() {
  if (_currentStep < _maxSteps) {
    // Counted before the first wait, so a call that overlaps this one takes the next bullet.
    const int step = _currentStep++;
    co_await GrowBar(WidthUpTo(step));
    Image& bullet = *_items[step];
    bullet.sprite = _completedBullet;
    bullet.node().SetScale(kPopScale);
    co_await Scale(bullet.node(), 1, kPopSeconds).Ease(Ease::InCirc);
  }
  if (_currentStep < _maxSteps) co_return;

  co_await GrowBar(PROGRESS_BAR_MAX_WIDTH);
  // Must precede SetMissionData, which reads the flag to choose the header's background.
  if (auto& mission = GameManager::instance().settings.mission) mission->isCompleted = true;
  _missionManager->SetMissionData();
}

Routine MissionProgressManager::GrowBar(float width) {
  // _progressSpeed is seconds per unit, and GrowTo wants units per second: 0.005 becomes 200, so a
  // gap of 150 takes 0.75 seconds.
  return GrowTo(&_progressBarRT->size.x, width, 1 / _progressSpeed);
}

}  // namespace zerrow
