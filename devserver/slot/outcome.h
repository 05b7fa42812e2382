#pragma once

#include <optional>
#include <string_view>

#include "devserver/slot/machine_state.h"

namespace devserver {

// What a spin brings. The games draw this first and then lay a grid that shows it, so a forced spin
// takes the same road as any other.
enum class Outcome {
  // Any game.
  Nothing,
  Bonos,
  BigWin,
  // The bottom game.
  Holds,
  Nudges,
  Ladder,
  LadderTop,
  TopPrize,
  Footprint,
  Fingerprint,
  BatteryFull,
  Donuts,
  // Either top game.
  LineWin,
  Lights,
  ProgressiveDraw,
  FixedWild,
  Bullets,
  AnyMinigame,
  // The left top game.
  Gallery,
  Parade,
  // The right top game.
  CrossFire,
  Badges,
  FixedBadge,
  Wanted,
  WantedBoss,
};

enum class GambleResult { Win, Bonos, Lose };

bool GameHas(Game game, Outcome outcome);

std::optional<Outcome> OutcomeNamed(std::string_view name);

// What a preset of the game's forced-outcome tool brings up, by the two or three numbers it sends.
std::optional<Outcome> PresetOutcome(Game game, const std::vector<int>& numbers);

}  // namespace devserver
