/*
 * Answers whether a game can bring an outcome, which outcome a text names, and which one a tool's
 * numbers stand for in a given game. The two lookups scan constant tables and return an empty
 * optional when nothing matches. GameHas instead compares positions in the Outcome enumeration.
 * The lookups do not consult it, so an outcome found by name may belong to another game.
 */
#include "devserver/slot/outcome.h"

namespace devserver {
namespace {

using enum Outcome;

constexpr std::pair<std::string_view, Outcome> kNames[] = {
    {"nothing", Nothing},
    {"bonos", Bonos},
    {"bigWin", BigWin},
    {"holds", Holds},
    {"nudges", Outcome::Nudges},
    {"ladder", Ladder},
    {"ladderTop", LadderTop},
    {"topPrize", TopPrize},
    {"footprint", Footprint},
    {"fingerprint", Fingerprint},
    {"batteryFull", BatteryFull},
    {"donutMinigame", Donuts},
    {"double", LineWin},
    {"lights", Lights},
    {"progressiveDraw", ProgressiveDraw},
    {"fixedWild", Outcome::FixedWild},
    {"bullets", Bullets},
    {"minigame", AnyMinigame},
    {"shootingGalleryMinigame", Gallery},
    {"identityParadeMinigame", Parade},
    {"crossFireMinigame", CrossFire},
    {"theBadgesMinigame", Badges},
    {"fixedBadge", FixedBadge},
    {"wantedMinigame", Wanted},
    {"wantedBoss", WantedBoss},
};

// The value of Game indexes byGame, so its three places have to keep that enumeration's order.
struct Preset {
  std::vector<int> numbers;
  std::array<Outcome, 3> byGame;  // Bottom, left, right.
};

// In the order of the tool's buttons.
const Preset kPresets[] = {
    {{10, 1}, {Outcome::Nudges, Bullets, Bullets}},
    {{18, 0}, {Ladder, LineWin, LineWin}},
    {{9, 1}, {Holds, Lights, Lights}},
    {{11, 15, 1}, {Bonos, Bonos, Bonos}},
    {{1, 7, 15}, {Footprint, Outcome::FixedWild, Outcome::FixedWild}},
    {{18, 2}, {Fingerprint, BigWin, BigWin}},
    {{34, 0}, {Donuts, Gallery, CrossFire}},
    {{35, 0}, {Donuts, Parade, Badges}},
    {{36, 0}, {Donuts, AnyMinigame, Wanted}},
    {{30, 0}, {TopPrize, BigWin, BigWin}},
    {{5, 0}, {Nothing, Nothing, Nothing}},
    {{12, 2}, {Outcome::Nudges, Outcome::FixedWild, Outcome::FixedWild}},
    {{6, 3}, {Holds, Bullets, Bullets}},
    {{40, 0}, {BatteryFull, ProgressiveDraw, ProgressiveDraw}},
    {{7, 9, 14}, {LadderTop, AnyMinigame, FixedBadge}},
    {{15, 13, 10}, {BatteryFull, ProgressiveDraw, ProgressiveDraw}},
    {{42, 1}, {TopPrize, AnyMinigame, WantedBoss}},
    {{15, 6, 15}, {Bonos, Lights, Lights}},
    {{16, 3, 17}, {Donuts, AnyMinigame, AnyMinigame}},
    {{6, 0}, {Ladder, LineWin, LineWin}},
    {{0, 3, 3}, {Nothing, Nothing, Nothing}},
};

}  // namespace

// Each test takes in the run of enumerators up to its bound, so a new outcome has to be declared
// inside its group. Lights lies beyond Donuts but before AnyMinigame, which gives true for both
// top games and false for the bottom one.
bool GameHas(Game game, Outcome outcome) {
  if (outcome <= BigWin) return true;
  if (outcome <= Donuts) return game == Game::Bottom;
  if (outcome <= AnyMinigame) return game != Game::Bottom;
  return game == (outcome <= Parade ? Game::TopLeft : Game::TopRight);
}

std::optional<Outcome> OutcomeNamed(std::string_view name) {
  for (const auto& [known, outcome] : kNames) {
    if (known == name) return outcome;
  }
  return std::nullopt;
}

std::optional<Outcome> PresetOutcome(Game game, const std::vector<int>& numbers) {
  for (const Preset& preset : kPresets) {
    // The whole vector has to match, in length and order: {18, 0} gives the bottom game Ladder,
    // {18, 2} Fingerprint.
    if (preset.numbers == numbers) return preset.byGame[static_cast<int>(game)];
  }
  return std::nullopt;
}

}  // namespace devserver
