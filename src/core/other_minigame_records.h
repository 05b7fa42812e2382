/*
 * Plain records without a JSON field list, in which small prize structs serve as the turns or
 * drums of the larger results.
 */
#pragma once

#include <cstdint>
#include <vector>

// The draws of minigames that this game does not have. No request or reply carries them.
namespace zerrow {

struct PlayResults {};

struct SimplePrize {
  int chosen = 0;
};

struct SinglePrize {
  int value = 0;
  int type = 0;
};

struct DoublePrize {
  int chosen = 0;
  int symbol = 0;
};

// Has the same two fields as SlotPrize, which does list them for JSON.
struct MinigameAccumulated {
  std::int64_t credits = 0;
  int spins = 0;
};

struct BombaPlayResult {
  std::vector<DoublePrize> turns;
};

struct SeleccionaPremioPlayResult {
  SinglePrize selectedDrum;
  std::vector<SinglePrize> leftDrums;
};

struct TrileroPlayResult {
  int selectedHermit = 0;
  std::vector<int> leftHermit;
};

struct EligePremioPlayResult {
  int chosen = 0;
  std::vector<SimplePrize> turns;
};

struct CapturaloPlayResult {
  int selectedItem = 0;
  std::vector<int> leftItem;
};

// Laid out like CapturaloPlayResult but a type of its own, so neither can be passed for the other.
struct EligeCaminoPlayResult {
  int selectedItem = 0;
  std::vector<int> leftItem;
};

struct RuedaMultiplicadoraPlayResult {
  MinigameAccumulated accumulated;
  int accumulatedBonus = 0;
  int figure = 0;
  int multiplier = 0;
};

}  // namespace zerrow
