#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/hud_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/clock.h"
#include "platform/services/preferences.h"
#include "shell/marquee_manager.h"

// Short names for what the driver and the reels consult at every step.
namespace zerrow::slot {

using enum GameStatus::StatusType;

inline GameManager& Game() { return GameManager::instance(); }
inline GameStatus& State() { return Game().gameStatus; }
inline SlotPlayResult& Result() { return State().slotPlayResult; }
inline PlayResultStatus& Features() { return Result().gameStatus; }
inline Preferences& Stored() { return *services().preferences; }

inline bool HudExists() { return static_cast<bool>(MarqueeManager::instance().hudManager); }
inline HUDManager& Hud() { return *MarqueeManager::instance().hudManager; }

inline double SecondsSince(DateTime start) { return ToSeconds(services().clock->Now() - start); }

// A record that the result may lack, read as all zeros and empty lists when it does.
template <class Record>
Record OrEmpty(const std::optional<Record>& record) {
  return record.value_or(Record{});
}

// The running fixed wild of a top game, if it has one.
inline std::optional<FixWild> FixedWildOf(bool left) {
  if (left ? !Game().HasFixWildHalvory() : !Game().HasFixWildSpecialAgent()) return std::nullopt;
  return Features().fixWild->at(left ? kFixWildTopLeftKey : kFixWildTopRightKey);
}

inline std::optional<FixWild> ShownFixedWild() {
  return State().cameraIsDown ? std::nullopt : FixedWildOf(State().cameraIsTopLeft);
}

inline std::vector<int> CellsOf(const std::vector<PrizedLine>& lines) {
  std::vector<int> cells;
  for (const PrizedLine& line : lines) {
    cells.insert(cells.end(), line.sequence.begin(), line.sequence.end());
  }
  return cells;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

}  // namespace zerrow::slot
