/*
 * Reaches the live game state through the singletons, and answers a few questions about the
 * current result. State, Result and Features each go through the one before, so writing to what
 * they return changes the game itself. The wild queries build on them and return copies, or
 * nothing.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/brelix.h"
#include "core/device_time.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "hud/hud_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"
#include "shell/marquee_manager.h"

// Short names for what the driver, the reels and the HUD consult at every step.
namespace zerrow::slot {

using enum GameStatus::StatusType;

inline GameManager& Game() { return GameManager::instance(); }
inline GameStatus& State() { return Game().gameStatus; }
inline SlotPlayResult& Result() { return State().slotPlayResult; }
inline PlayResultStatus& Features() { return Result().gameStatus; }
inline Preferences& Stored() { return *services().preferences; }

// Ask this first where the HUD may be absent, as Hud dereferences the pointer unchecked.
inline bool HudExists() { return static_cast<bool>(MarqueeManager::instance().hudManager); }
inline HUDManager& Hud() { return *MarqueeManager::instance().hudManager; }

// The running fixed wild of a top game, if it has one.
inline std::optional<FixWild> FixedWildOf(bool left) {
  // Must come before the next line, which takes the entry to be there.
  if (left ? !Game().HasFixWildHalvory() : !Game().HasFixWildSpecialAgent()) return std::nullopt;
  return Features().fixWild->at(left ? kFixWildTopLeftKey : kFixWildTopRightKey);
}

inline std::optional<FixWild> ShownFixedWild() {
  return State().cameraIsDown ? std::nullopt : FixedWildOf(State().cameraIsTopLeft);
}

// Cells keep their order and repeats: 0, 3, 6 and 0, 4, 8 give six entries.
inline std::vector<int> CellsOf(const std::vector<PrizedLine>& lines) {
  std::vector<int> cells;
  for (const PrizedLine& line : lines) {
    cells.insert(cells.end(), line.sequence.begin(), line.sequence.end());
  }
  return cells;
}

}  // namespace zerrow::slot
