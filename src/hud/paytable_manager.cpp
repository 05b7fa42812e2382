/*
 * Writes the prizes of the game in view for the current bet, then shows that game's table and
 * hides the other two. Text in the hidden tables is not refreshed, so UpdatePaytableValues has to
 * run again after a change of bet or view.
 */
#include "hud/paytable_manager.h"

#include <cstdint>
#include <string>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "platform/ui/label.h"

namespace zerrow {
namespace {

// The smallest bonos prize, and the step to each next one, in bonos costs of the bet.
constexpr std::int64_t kBonosPrizeStep = 2;
// The left top game pays half for its cheapest figures.
constexpr size_t kHalvedLeftPrizes = 2;

// Needs at least as many labels as multipliers, since one index serves both lists.
void WritePrizes(const std::vector<Label*>& labels, const std::vector<int>& multipliers,
                 std::int64_t bet, size_t halved = 0) {
  for (size_t i = 0; i < multipliers.size(); ++i) {
    const std::int64_t prize = multipliers[i] * bet;
    labels[i]->SetText(Brelix::IntToMinString(i < halved ? prize / 2 : prize, true));
  }
}

}  // namespace

void PaytableManager::UpdatePaytableValues() {
  const GameManager& game = GameManager::instance();
  const GameStatus& play = game.gameStatus;
  const std::int64_t bonos =
      kBonosPrizeStep * EntryOrZero(game.settings.mobile.bonos, play.betIndex);

  if (play.cameraIsDown) {
    WritePrizes(_bottomFigurePrizeText, _bottomFigureMultipliers, play.bet);
    for (int i = 0; i < std::ssize(_bottomFigureBonosText); ++i) {
      // With a bonos cost of 3 the step is 6, so the labels read 6, 12, 18 and so on.
      _bottomFigureBonosText[i]->SetText(Brelix::IntToMinString((i + 1) * bonos, true));
    }
  } else if (play.cameraIsTopLeft) {
    // At a bet of 5, the two multipliers of 20 show 50 instead of 100.
    WritePrizes(_topFigurePrizeText, _topFigureMultipliers, play.bet, kHalvedLeftPrizes);
    _topFigureBonosText->SetText(std::to_string(bonos));
  } else {
    WritePrizes(_topRightFigurePrizeText, _topFigureMultipliers, play.bet);
    _topRightFigureBonosText->SetText(std::to_string(bonos));
  }

  // cameraIsDown outranks cameraIsTopLeft, so exactly one table is active.
  _bottomPaytable->SetActive(play.cameraIsDown);
  _topPaytable->SetActive(!play.cameraIsDown && play.cameraIsTopLeft);
  _topRightPaytable->SetActive(!play.cameraIsDown && !play.cameraIsTopLeft);
}

}  // namespace zerrow
