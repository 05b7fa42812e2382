// The result sequencer: what each new status opens.
#include "hud/big_win_manager.h"
#include "hud/paytable_manager.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

// Turns a result into what the player sees next: bullets, a newly opened feature, or the end of
// the play. StageStatus chooses by the new status, while the routines below it look at oldStatus
// to decide which celebration comes first. Celebrations are awaited before a popup opens, so the
// order of the steps is what the player sees. The multipliers stored on the way are read later,
// when a prize sound is chosen.
Routine MainScript::StageStatus() {
  const GameStatus& state = State();
  // A gamble's panel has to be answered and closed, whatever else its result mentions.
  const bool isGambling = state.oldStatus == DOUBLE_OR_BONUS || state.oldStatus == UP_OR_BONUS;
  // Bullets go ahead of other features without dropping them: StageBullets hands a waiting feature
  // to GoOnAfterPrize, which opens it.
  if (state.status != MINIGAME && Game().HasWonBalas() && !isGambling) return StageBullets();
  if (state.status != NORMAL) return OpenFeature();
  return Game().HasWonBonus() ? EndWithBonos() : EndWithoutBonos();
}

Routine MainScript::OpenFeature() {
  switch (State().status) {
    case MINIGAME:
      return StageMinigame();
    case ADVANCES:
      return OpenNudges();
    case UP_OR_BONUS:
      return OpenLadder();
    case DOUBLE_OR_BONUS:
      return OpenDouble();
    case RETENTIONS:
      OpenHolds();
      break;
    case NORMAL:
      break;
  }
  // Reached by the two cases that have nothing to wait for. The others return their routine, so
  // the caller awaits it.
  return {};
}

Routine MainScript::StageBullets() {
  Brelix::Log("HAS WON BALAS!!");
  State().hasMoreAmmunition = true;
  if (State().status != DOUBLE_OR_BONUS) _aSource = Play(kBulletsWon);
  const bool afterMinigame = State().oldStatus == MINIGAME;
  if (Game().HasPrizedLines() && !afterMinigame) {
    co_await _reelsManager->ArrayFiguresBlink(CellsOf(Result().lines));
  }
  co_await _aSource.UntilOver();

  if (afterMinigame) co_await CountMinigameBonos();
  // With a feature waiting, the play must not end here, so GoOnAfterPrize decides between opening
  // it and ending.
  if (afterMinigame || State().status != NORMAL) {
    co_await GoOnAfterPrize();
    co_return;
  }
  Brelix::Log("HAS WON BALAS 2!!");
  _reelsManager->SetWildFixRemainingSpins();
  if (FixedWildHasRunOut()) Brelix::Log("Finishing Wild", Brelix::Green);
  co_await FinishPlay();
}

Routine MainScript::OpenNudges() {
  State().selectedAdvances.assign(ReelsManager::kReels, 0);
  State().usedAdvances = 0;
  _reelsManager->SetReelsAdvanceShadow(true);
  co_await Hud().ActivaAdvancesHUD();
  SetAdvancesOpen(true);
  // Needs the counter at zero and the nudges open, both set above, or it returns without starting
  // the automatic run.
  CheckAutoAvances(false);
  // Has to follow CheckAutoAvances, because an automatic start switches these same controls off,
  // and the player needs them to cancel during the cool-down.
  Hud().SetAutoAdvancesInteractables(true);
}

void MainScript::OpenHolds() {
  Play(kHoldsOffered);
  std::vector<int> holds = OrEmpty(Features().retentions).sugestedRetentions;
  // Gives one entry to each reel, filled with zeros where the suggestion is short. The loop then
  // reduces the values to 0 or 1, so {2, 0} becomes 1, 0 and zeros for the rest.
  holds.resize(ReelsManager::kReels);
  for (int& hold : holds) hold = hold != 0;
  State().selectedRetentions = holds;
  Hud().ActivaRetentionsHUD();
  for (int reel = 0; reel < ReelsManager::kReels; ++reel) {
    _reelsManager->SetReelsShadow(reel, false);
  }
  _reelsManager->ToggleFigureRetentionsShine(true);
  SetRetentionsAreReady(true);
  // EndPlay does not run while holds are on offer, so the button is enabled here; pressing it
  // sends the chosen holds.
  Hud().playButton->SetInteractable(true);
}

Routine MainScript::OpenLadder() {
  if (State().oldStatus == UP_OR_BONUS) {
    Play(kProgressive);
    co_await Hud().StopUpOrBonusBlink(false);
  } else {
    co_await CelebrateBottomPrize();
  }
  // Kept for CloseLadder and CheckJackpot, which choose the prize sound by it after a later result
  // has replaced this one.
  _lastUpOrBonusMultiplier = OrEmpty(Features().upOrBonus).multiplier;
  Hud().ActivaUpOrBonusPopup(_paytableManager->_bottomFigureMultipliers);
  // A quick finger may use the choice up before this routine has seen it offered.
  co_await WaitUntil([] { return Hud().canPlayUpDouble || Game().apiManager.tiradaIsReady; });
}

Routine MainScript::OpenDouble() {
  const int prize = OrEmpty(Features().doubleOrBonus).remaining;
  switch (State().oldStatus) {
    case DOUBLE_OR_BONUS:
      co_await ShowDoubleTurn();
      break;
    case NORMAL:
      if (Game().HasPrizedLines()) co_await _reelsManager->TopFiguresBlink(Result().lines);
      // Must come before CheckJackpot, which takes the multiplier for its sound from here.
      SetDoubleMultiplier(false);
      co_await CheckJackpot(prize);
      break;
    case ADVANCES:
      co_await CelebrateBottomPrize();
      co_await CheckJackpot(prize);
      break;
    case MINIGAME:
      co_await CountMinigameBonos();
      if (HasWonBatteryMarks()) {
        co_await WaitSeconds(Play(kProgressive).clip().length());
        Brelix::Log("ACTIVEM BATERIAS 1!");
        co_await FillBatteries("VACIAR BATERIAS 1!", true);
      }
      break;
    case RETENTIONS:
    case UP_OR_BONUS:
      break;
  }
  // Opened after the celebrations above have been awaited, so the choice is not offered over a
  // running animation.
  Hud().ActivaDoubleOrBonusPopup();
}

// The outcome of a turn after which the double goes on.
Routine MainScript::ShowDoubleTurn() {
  co_await Hud().StopDoubleBlinking();
  // The first match wins: with 100 accumulated and a doubledPrize of 200, only the collected prize
  // is shown. The false arguments mark a double that goes on, where the ending routines pass true.
  if (Result().accumulated > 0) {
    co_await Hud().CobrarPremioDoubleOrBonus(false);
  } else if (OrEmpty(Features().doubleOrBonus).doubledPrize >= 1) {
    co_await Hud().ConsigueDoblarDoubleOrBonus();
  } else if (Game().HasWonBonus()) {
    co_await Hud().ConsigueBonosDoubleOrBonus(false);
  }
}

Routine MainScript::OpenDoubleAfterPrize() {
  Brelix::Log("HAS DOUBLE OR BONUS");
  SetDoubleMultiplier(false);
  co_await CheckJackpot(OrEmpty(Features().doubleOrBonus).remaining);
  Hud().ActivaDoubleOrBonusPopup();
}

Routine MainScript::BlinkBottomPrizeLine() {
  return _reelsManager->BottomPrizeLineBlink(
      State().oldStatus == ADVANCES ? ReelsManager::NudgedLine() : ReelsManager::kCentreLine);
}

Routine MainScript::CelebrateBottomPrize() {
  if (State().oldStatus == ADVANCES) Game().SaveGridToStoredPrefs();
  Play(kFeatureWon);
  // Both cues sound together, but only this one is kept, so the wait below follows the prize
  // line's sound.
  _aSource = Play(kPrizeLine);
  co_await BlinkBottomPrizeLine();
  co_await _aSource.UntilOver();
}

Routine MainScript::CountBonos() {
  Brelix::Log("HAS WON BONUS");
  co_await PlayToEnd(kBonosWon);
  co_await FlyBonos();
}

Routine MainScript::FlyBonos() {
  StartRoutine(Hud().ActivaBonosHUD());
  // The wait ends when bonosIsActive drops, whether or not the routine started above has returned.
  co_await WaitWhile([] { return Hud().bonosIsActive; });
}

// A double may follow, so these bonos join the counter before the play ends.
Routine MainScript::CountMinigameBonos() {
  if (!Game().HasWonBonus()) co_return;
  co_await CountBonos();
  State().UpdateMarqueeValues();
}

// The server alone says which prizes are big.
Routine MainScript::CheckJackpot(std::int64_t rewardValue) {
  if (!Result().jackpot) co_return;
  const bool top = !State().cameraIsDown;
  const bool isDouble = Game().HasDoubleOrBonus();
  // Started without waiting, so the sound runs along with the animation. Only a bottom prize with
  // no double takes the ladder's multiplier.
  StartRoutine(
      PrizeSound(top || isDouble ? Game().lastDoblaMultiplier : _lastUpOrBonusMultiplier, true));
  co_await _bigWinManager->StartBigWinAnimation(rewardValue);
  if (top && isDouble) StartRoutine(FadeOutPrizeSound());
}

// The multiplier only chooses the prize sound, so one that cannot be worked out counts as zero.
void MainScript::SetDoubleMultiplier(bool endDouble) {
  // Whole-number division: a prize of 350 at a bet of 100 gives 3, and a bet of 0 gives 0. If the
  // double's HUD is up and the double is not ending, neither branch below runs and the earlier
  // multiplier stays.
  const auto times = [](int prize, int bet) { return bet > 0 ? prize / bet : 0; };
  if (!Hud().IsDoubleHUDActive()) {
    Game().lastDoblaMultiplier =
        times(OrEmpty(Features().doubleOrBonus).accumulated, OrEmpty(Features().ui).betsPerLine);
  } else if (endDouble) {
    Game().lastDoblaMultiplier = times(Hud().GetDoubleAccumulatedPrizeValue(), State().bet);
  }
}

}  // namespace zerrow
