// The result sequencer: results that leave nothing open, so the play ends.
#include "hud/balas_manager.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

// Plays the closing animations of a result that leaves the status NORMAL, then ends the play.
// StageStatus picks the routine with or without bonos, and each branches on oldStatus, the mode
// that the result came out of. Both finish through FinishPlay, whose last step, EndPlay, gives the
// controls back.
Routine MainScript::EndWithBonos() {
  Brelix::Log("HAS BONUS!", Brelix::Green);
  switch (State().oldStatus) {
    case DOUBLE_OR_BONUS:
      co_await Hud().StopDoubleBlinking();
      co_await Hud().ConsigueBonosDoubleOrBonus(true);
      co_await CloseDouble(true);
      break;
    case UP_OR_BONUS:
      Hud().StopAudioLoop();
      Play(kLadderBonos);
      co_await Hud().ConsigueBonosUpOrBonus();
      Hud().ActivaNormalHUD();
      break;
    case MINIGAME:
      Brelix::Log("BONOS .MINIGAME");
      if (HasWonBatteryMarks()) {
        co_await PlayToEnd(kProgressive);
        Brelix::Log("ACTIVEM BATERIAS 2!");
        co_await FillBatteries("VACIAR BATERIAS 2!", true);
      }
      co_await PlayToEnd(kBonosWon);
      co_await FlyBonos();
      break;
    default:
      Brelix::Log("BONOS 111");
      _aSource = Play(kBonosWon);
      co_await _reelsManager->ArrayFiguresBlink(OrEmpty(Features().bonus).sequence);
      co_await _aSource.UntilOver();
      co_await FlyBonos();
  }
  _reelsManager->SetWildFixRemainingSpins();
  co_await FinishPlay();
}

Routine MainScript::EndWithoutBonos() {
  Brelix::Log("HAS NOTHING!", Brelix::Green);
  const StatusType from = State().oldStatus;
  if (from == ADVANCES) {
    Hud().StopAudioLoop();
    Play(kNothingWon);
    co_await _reelsManager->ShakeReels();
    Hud().advanceAnimEnd = true;
  } else if (from == DOUBLE_OR_BONUS && Result().accumulated <= 0) {
    Play(kNothingWon);
    co_await Hud().WinZeroBonusDouble();
    co_await CloseDouble(false);
  } else if (from == DOUBLE_OR_BONUS) {
    co_await Hud().StopDoubleBlinking();
    co_await Hud().CobrarPremioDoubleOrBonus(true);
    co_await CloseDouble(true);
  } else if (from == UP_OR_BONUS) {
    co_await CloseLadder();
  }
  co_await FinishPlay();
}

// The multiplier is worked out first, while the double's HUD is still up. Once the HUD is closed,
// SetDoubleMultiplier would divide the feature's own figures instead of the prize on show.
Routine MainScript::CloseDouble(bool wonSomething) {
  SetDoubleMultiplier(true);
  co_await Hud().FinDoubleOrBonus();
  if (wonSomething) co_await PrizeSound(Game().lastDoblaMultiplier, false);
  Hud().ActivaNormalHUD();
  co_await BulletsSound();
}

Routine MainScript::CloseLadder() {
  Hud().StopAudioLoop();
  const std::int64_t prize = Result().accumulated;
  if (prize <= 0) {
    Play(kNothingWon);
    co_await Hud().StopUpOrBonusBlink(false);
  } else {
    // PlayUpDoubleOrBonus stored this choice before sending the request. A prize that comes when
    // the player chose to go on gets the Max animation.
    co_await (_playerKeepsMoney ? Hud().CobraPremioUpOrBonus() : Hud().CobraPremioUpOrBonusMax());
    // The big win brings its own prize sound.
    if (!Result().jackpot) co_await PrizeSound(_lastUpOrBonusMultiplier, false);
  }
  Hud().ActivaNormalHUD();
  co_await CheckJackpot(prize);
}

Routine MainScript::FinishPlay() {
  // EndPlay must stay last: it lets the play button be pressed again, and a spin could otherwise
  // start while the wild or the bullets are still being updated.
  co_await RemoveSpentWild();
  co_await _balasManager->SetBalas();
  EndPlay();
}

// True on a top game when the reels still count spins for this side's wild but none is shown any
// more. A count of 2 with no wild shown gives true; a count of 0 gives false, as no wild was
// running.
bool MainScript::FixedWildHasRunOut() const {
  return !State().cameraIsDown && !ShownFixedWild() &&
         _reelsManager->WildFixRemaining(State().cameraIsTopLeft) > 0;
}

Routine MainScript::RemoveSpentWild() {
  if (!FixedWildHasRunOut()) co_return;
  co_await _aSourcePrize.UntilOver();
  co_await _reelsManager->FixWildUpdate();
}

}  // namespace zerrow
