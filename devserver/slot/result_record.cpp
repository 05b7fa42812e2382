/*
 * Builds the JSON record of a play out of two sources: the Result says what the play won, and the
 * player and machine say what now stands. ResultRecord makes the outer record and nests the status
 * in it, to which the meters and the open feature are added in turn. Nothing here changes the
 * state, and totals are read as they stand, so the play has to be settled before the record is
 * made.
 */
#include "devserver/slot/result_record.h"

#include "devserver/settings.h"
#include "devserver/slot/minigame_record.h"
#include "devserver/slot/minigames.h"
#include "devserver/slot/top_game.h"

namespace devserver {
namespace {

// Indexed by side, like machine.top.
constexpr const char* kFixedWildKeys[] = {"zerrowhalvory", "zerrowSpecialAgent"};

Json Figures(const Grid& grid) {
  Json figures = Json::array();
  for (const Cell& cell : grid) figures.push_back(cell.figure);
  return figures;
}

// The cells with a footprint, then those with a fingerprint.
Json MarkedCells(const Grid& grid) {
  // Both lists are written even when empty, since the client can tell the marks apart only by
  // position.
  std::array<std::vector<int>, 2> cells;
  for (int cell = 0; cell < std::ssize(grid); ++cell) {
    if (grid[cell].mark == Mark::Footprint) cells[0].push_back(cell);
    if (grid[cell].mark == Mark::Fingerprint) cells[1].push_back(cell);
  }
  return cells;
}

Json LinesRecord(const Lines& lines) {
  Json record = Json::array();
  for (const Line& line : lines) {
    record.push_back(
        {{"lineNumber", line.number}, {"sequence", line.cells}, {"symbol", line.figure}});
  }
  return record;
}

// The lights go under the keys 0 and 1, the batteries under their bets.
void AddMeters(Json& status, const MachineState& machine, const Result& result) {
  // This reference stays good while status gains other keys, because Json keeps an object's
  // members in a std::map.
  Json& progressives = status["multipleProgressives"];
  // Set before the loop so that the key is there, as an empty object, when neither side has a wild
  // running.
  status["fixWild"] = Json::object();
  for (int side = 0; side < std::ssize(machine.top); ++side) {
    const auto& [lights, wild] = machine.top[side];
    progressives["counters"][std::to_string(side)] = Json::array({lights});
    if (wild.spins == 0) continue;
    status["fixWild"][kFixedWildKeys[side]] = {{"wildPosition", wild.cell},
                                               {"spinsRemaining", wild.spins}};
  }
  for (const auto& [bet, cells] : machine.batteries) {
    progressives["counters"][std::to_string(bet)] = cells;
  }

  // The pair holds footprints, then fingerprints: three footprints give {3, 0}, two fingerprints
  // {0, 2}.
  if (result.marksWon > 0) {
    const int footprints = result.mark == Mark::Footprint ? result.marksWon : 0;
    progressives["won"] = {{"key", machine.bet},
                           {"value", {footprints, result.marksWon - footprints}}};
  }
  // The key of "won" is a side here, not a bet, and this assignment replaces any marks written
  // above.
  if (const LightsWon& won = result.lights; won.count > 0) {
    const int side = SideOf(machine.game);
    progressives["won"] = {{"key", side}, {"value", Json::array({won.count})}};
    // A completed row has already wrapped, so its total reads 0. Before that, the grid is empty
    // and the symbol 0.
    status["progressive"] = {{"total", machine.top[side].lights},
                             {"won", won.count},
                             {"grid", Figures(won.drawGrid)},
                             {"wonSymbol", won.drawnFigure},
                             {"prizedLines", LinesRecord(won.lines)}};
  }
}

// Writes at most one key, chosen by machine.open, and repeats in it the id of the play that left
// the feature open.
void AddOpenFeature(Json& status, const Player& player, const Result& result) {
  const MachineState& machine = player.machine;
  const std::string id = PlayId(player);
  switch (machine.open) {
    case Feature::Holds:
      status["retentions"] = {{"playId", id},
                              {"sugestedRetentions", machine.suggestedHolds},
                              {"grid", Figures(machine.grid)},
                              {"improvedGridPositions", MarkedCells(machine.grid)}};
      break;
    case Feature::Nudges:
      // The grid and its marks come from the nudge strips, not from the grid on show, so the
      // positions index the strips.
      status["advances"] = {{"playId", id},
                            {"totalAdvances", machine.nudges.allowed},
                            {"reelsAutomaticSequence", machine.nudges.best},
                            {"grid", Figures(machine.nudges.strips)},
                            {"improvedGridPositions", MarkedCells(machine.nudges.strips)}};
      break;
    case Feature::Ladder:
      status["upOrBonus"] = {{"playId", id}, {"multiplier", machine.rung}};
      break;
    case Feature::Double:
      // With 50 collected and 100 remaining, "accumulated" is 150.
      status["doubleOrBonus"] = {
          {"playId", id},
          {"accumulated", machine.gamble.collected + machine.gamble.remaining},
          {"remaining", machine.gamble.remaining},
          {"doubledPrize", result.doubled},
          {"prizeToGamble", machine.gamble.InPlay()}};
      break;
    // An open minigame adds nothing here, as ResultRecord writes the drawn one from the result.
    case Feature::None:
    case Feature::Minigame:
      break;
  }
}

Json StatusRecord(const Player& player, const Result& result) {
  const MachineState& machine = player.machine;
  // The bet covers all the lines, so a top game's bet of 10 is sent as 2 per line.
  const int lines = machine.game == Game::Bottom ? 1 : top::kLines;
  Json status = {
      {"ui", {{"betsPerLine", machine.bet / lines}}},
      {"bonus",
       {{"total", player.bonos * kBonoCoins},
        {"won", result.bonosWon * kBonoCoins},
        {"sequence", result.bonoCells}}},
      {"accumulator", {{"total", machine.bullets}, {"won", result.bulletsWon}}},
  };
  AddMeters(status, machine, result);
  AddOpenFeature(status, player, result);

  // When the boss is caught the next gang comes with the minigame, and the board must stay away.
  const auto& minigame = result.minigame;
  if (!minigame || minigame->id != kWantedId || minigame->chosen != kBoss) {
    status["wantedMinigame"] = WantedBoardRecord(machine);
  }
  return status;
}

}  // namespace

std::string PlayId(const Player& player) {
  return player.code + "-" + std::to_string(player.machine.playNumber);
}

Json ResultRecord(const Player& player, const Result& result) {
  const MachineState& machine = player.machine;
  Json record = {
      {"finished", result.finished},
      {"credits", player.coins},
      {"gameStatus", StatusRecord(player, result)},
      {"playId", PlayId(player)},
      {"jackpot", result.jackpot},
      {"lines", LinesRecord(result.lines)},
      {"accumulated", result.collected},
  };
  // The machine keeps its last grid, so it is sent only when this play showed one.
  if (result.showsGrid) {
    record["grid"] = Figures(machine.grid);
    if (machine.game == Game::Bottom) record["improvedGridPositions"] = MarkedCells(machine.grid);
  }
  if (result.minigame) record["minigame"] = MinigameRecord(*result.minigame, machine.bet);
  return record;
}

}  // namespace devserver
