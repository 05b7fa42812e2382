#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// One day's tile.
class DailyItem final : public Component {
 public:
  Image* text = nullptr;  // the day's caption
  Label* value = nullptr;
};

// The DAILY popup: a tile for each day of the visit streak, and the claim of today's prize.
class DailyPopupManager final : public Component {
 public:
  static constexpr int kDays = 5;
  using Captions = std::array<Sprite, kDays>;

  Node* _daysContainer = nullptr;
  Template pastDayTemplate;
  Template todayTemplate;
  Template nextDayTemplate;
  Captions _pastDaysImgs;
  Captions _todayDaysImgs;
  Captions _tomorrowDaysImgs;
  Button* _claimBtn = nullptr;

  void RedeemDaily();

 private:
  void Start() override { SetDays(); }
  void SetDays();
  void AddDay(int position, const Template& tile, const Captions& captions);
  void SetWorking(bool working);
  Routine RedeemDailyIE();

  std::array<DailyItem*, kDays> _allDays = {};
  int _visitStreak = 0;  // also the position of today's tile
  std::vector<int> _prizes;
  bool _buttonWorking = false;
  std::string _idNotification;
  int _todaysPrize = 0;
};

}  // namespace zerrow
