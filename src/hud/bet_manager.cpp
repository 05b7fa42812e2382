/*
 * Maps the buttons onto the bets from the view's minimum up and keeps the chosen bet within what
 * can be paid. SetBets writes the labels and then checks the bet; CheckIfUserCanBet lowers
 * betIndex where needed and passes the matching button to the combo manager. ChangeBet turns a
 * button into betIndex and bet, then refreshes the displays that depend on them.
 */
#include "hud/bet_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/batteries_manager.h"
#include "hud/bet_advisor_manager.h"
#include "hud/bet_table.h"
#include "hud/combo_manager.h"
#include "hud/paytable_manager.h"
#include "hud/prog_top_manager.h"
#include "hud/rising_banner.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"

namespace zerrow {
namespace {

constexpr int kButtonsPerClickSound = 3;

// Whether to leave the bet alone. When the bonos would not pay for the minimum bet either, a lower
// one is no help.
bool BetIsAffordable(const GameStatus& play) {
  // Say the bank covers the bet on a top game, where the bet costs 20 bonos and the minimum bet 5.
  // With 10 bonos the bet should drop; with 3 it stays.
  return play.bank >= play.bet && (play.cameraIsDown || play.bonos >= BonosCostAt(play.betIndex) ||
                                   play.bonos < BonosCostAt(play.minBetIndex()));
}

}  // namespace

void BetManager::SetBets() {
  const GameManager& game = GameManager::instance();
  const GameStatus& play = game.gameStatus;
  _totalBets = static_cast<int>(game.settings.mobile.bets.size()) - play.minBetIndex();
  // Each button needs a bet of its own: 15 bets with a minimum index of 6 leave 9, too few for ten
  // labels, so nothing is written.
  if (_totalBets < std::ssize(_betTexts)) {
    Brelix::LogError(fmt::format("_betTexts {} > _totalBets {}", _betTexts.size(), _totalBets));
    return;
  }

  for (int i = 0; i < buttonCount(); ++i) {
    const int index = play.minBetIndex() + i;
    _betTexts[i]->node().SetActive(play.cameraIsDown);
    _betTextsTop[i]->node().SetActive(!play.cameraIsDown);
    _betBonosTexts[i]->node().SetActive(!play.cameraIsDown);
    if (play.cameraIsDown) {
      _betTexts[i]->SetText(Brelix::IntToFormatString(BetAt(index)));
    } else {
      _betTextsTop[i]->SetText(Brelix::IntToMinString(BetAt(index), false));
      _betBonosTexts[i]->SetText(fmt::format("+{}", BonosCostAt(index)));
    }
  }
  _paytableManager->UpdatePaytableValues();

  // Below the minimum bet there is nothing to drop to, so only the buttons are updated and the bet
  // stays.
  if (play.bank < play.minBet()) {
    DisableBets();
  } else {
    CheckIfUserCanBet();
  }
}

void BetManager::CheckIfUserCanBet() {
  GameManager& game = GameManager::instance();
  GameStatus& play = game.gameStatus;
  if (play.status != GameStatus::NORMAL) return;
  if (game.HasWonBonus() && play.oldStatus == GameStatus::MINIGAME) return;

  if (BetIsAffordable(play)) {
    CheckButtonsAboveBet();
    _paytableManager->UpdatePaytableValues();
    return;
  }

  // The loop moves only betIndex, stopping at the minimum even if that can't be paid; play.bet is
  // set in ChangeBet.
  const int oldIndex = play.betIndex;
  while (play.betIndex > play.minBetIndex() && !CanPayBet(play.betIndex)) --play.betIndex;
  // No sound or banner when the index stayed put and the bank can't cover its bet, as the player's
  // bet hasn't dropped.
  if (play.betIndex == oldIndex && play.bank < BetAt(play.betIndex)) {
    CheckButtonsAboveBet();
  } else {
    AudioManager::instance().PlayClip(_cambioAudio);
    ShowRisingBanner(*_cambioApuestaText, "CAMBIO DE APUESTA");
  }
  _comboManager->PressBet(play.betIndex - play.minBetIndex());
}

void BetManager::CheckInteractableButtons(int i) {
  SetLive(i, CanPayBet(GameManager::instance().gameStatus.minBetIndex() + i));
}

void BetManager::DisableBets() {
  for (int i = 0; i < buttonCount(); ++i) CheckInteractableButtons(i);
}

void BetManager::SetButtonsInactive(int i) { SetLive(i, false); }

void BetManager::ChangeBet(int indexNewBet) {
  GameStatus& play = GameManager::instance().gameStatus;
  if (play.status != GameStatus::NORMAL) return;

  for (int i = 0; i < buttonCount(); ++i) {
    if (i != indexNewBet) CheckInteractableButtons(i);
  }
  // Both values must be set before the calls below: the advice compares betIndex, and the
  // batteries read their counts by bet.
  play.betIndex = play.minBetIndex() + indexNewBet;
  play.bet = BetAt(play.betIndex);
  const int lastClick = static_cast<int>(_betAudios.size()) - 1;
  // Buttons 0 to 2 share the first sound and 3 to 5 the second; from 6 up the clamp holds the
  // last, so button 10 gives 2, not 3.
  AudioManager::instance().PlayClip(
      _betAudios[std::clamp(indexNewBet / kButtonsPerClickSound, 0, lastClick)]);

  AdviseOnBet();
  _paytableManager->UpdatePaytableValues();
  _batteriesManager->ActivarBateriasBet();
  _progTopManager->SetWanted();
}

void BetManager::SetLive(int i, bool live) {
  _betBtns[i]->interactable = live;
  SetTMPColors(i, live);
}

void BetManager::SetTMPColors(int i, bool live) {
  const TMP_Manager::TMP_VALUES& coins = live ? _tmpMonedasOn : _tmpMonedasOff;
  if (GameManager::instance().gameStatus.cameraIsDown) {
    TMP_Manager::UpdateFont(*_betTexts[i], coins);
  } else {
    TMP_Manager::UpdateFont(*_betTextsTop[i], coins);
    TMP_Manager::UpdateFont(*_betBonosTexts[i], live ? _tmpBonosOn : _tmpBonosOff);
  }
}

void BetManager::CheckButtonsAboveBet() {
  const GameStatus& play = GameManager::instance().gameStatus;
  const int selected = play.betIndex - play.minBetIndex();
  // Buttons up to the selected one keep their state. A betIndex below this view's minimum makes
  // selected negative, and the check then starts at button 0.
  for (int i = std::max(selected + 1, 0); i < buttonCount(); ++i) CheckInteractableButtons(i);
}

void BetManager::AdviseOnBet() {
  const GameManager& game = GameManager::instance();
  if (!game.HasMissions()) return;
  if (game.gameStatus.betIndex < MissionBetIndex()) {
    StartRoutine(_betAdvisorManager->DisplayToaster());
  } else if (_betAdvisorManager->IsDeployed()) {
    // A toaster still sliding in doesn't count as deployed; ShowPopup checks the bet itself when
    // it lands.
    StartRoutine(_betAdvisorManager->CloseToaster());
  }
}

}  // namespace zerrow
