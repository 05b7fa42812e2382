// The result sequencer: one pass for each result, from the reels' stop to the progressive prizes.
#include <fmt/core.h>

#include "core/hooks.h"
#include "hud/batteries_manager.h"
#include "hud/combo_manager.h"
#include "hud/prog_top_manager.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr double kSpinAfterDrawSeconds = 1.5;

bool IsBackFromMinigame() { return Game().HasMinigame() && Result().minigame->minigameFinished; }

// Which meter this play has added to: a top game's lights, or the batteries of a bet.
MultipleProgressivesWon WonProgressive() {
  return OrEmpty(OrEmpty(Features().multipleProgressives).won);
}

BatteryCells ShownMarks() {
  switch (State().status) {
    case ADVANCES:
      return OrEmpty(OrEmpty(Features().advances).improvedGridPositions);
    case RETENTIONS:
      return OrEmpty(OrEmpty(Features().retentions).improvedGridPositions);
    default:
      return OrEmpty(Result().improvedGridPositions);
  }
}

}  // namespace

Routine MainScript::TratarRespuesta() {
  for (;;) {
    co_await TakeResult();
    co_await StopReels();
    if (State().oldStatus == RETENTIONS) ReleaseHolds();
    if (!State().cameraIsDown) co_await StageFixedWild();
    if (Game().HasWonProgressive() && !IsBackFromMinigame()) {
      co_await StageProgressive();
    } else {
      co_await StageStatus();
    }
    co_await FinishPass();
  }
}

Routine MainScript::TakeResult() {
  APIManager& client = Game().apiManager;
  co_await WaitUntil([&client] { return client.tiradaIsReady; });
  client.tiradaIsReady = false;

  // After nudges the strips already show the result.
  if (State().oldStatus != ADVANCES) {
    const bool drawComesFirst =
        Game().HasWonProgressivePrize() && !State().cameraIsDown && !IsBackFromMinigame();
    if (drawComesFirst) Brelix::Log("HA GANADO UN PREMIO CON PROGRESIVO!!!", Brelix::Red);
    _reelsManager->SetFigures(drawComesFirst ? Features().progressive->grid : Result().grid, false,
                              true);
    _reelsManager->SetImprovements(ShownMarks());
  }
  if (State().oldStatus == RETENTIONS) {
    co_await WaitUntil([this] {
      const double elapsed = SecondsSince(_retentionsDateTime);
      return elapsed >= _retentionsWaitTime || elapsed < 0;
    });
  }
}

Routine MainScript::StopReels() {
  if (!_reelsManager->reelsAreMoving) co_return;
  co_await _aSourceTirada.UntilOver();
  co_await LandReels();
}

Routine MainScript::LandReels() {
  _reelsManager->BlurShow(false);
  co_await WaitWhile([this] { return _reelsManager->reelsAreMoving; });
}

// Whatever follows the held spin, a reel left held would keep its old figures in the next one.
void MainScript::ReleaseHolds() {
  Hud().ActivaNormalHUD();
  Hud().ResetRetentions();
  _reelsManager->ResetReelsShadow();
}

Routine MainScript::StageFixedWild() {
  const bool left = State().cameraIsTopLeft;
  const bool wasRunning = _reelsManager->WildFixRemaining(left) > 0;
  if (!wasRunning) {
    if (!ShownFixedWild()) co_return;
    StartRoutine(WildFixPlayPreparation());
    co_await _reelsManager->SorteoWildFix();
    co_await _reelsManager->FixWildUpdate();
    co_return;
  }

  if (Game().HasPrizedLines()) Brelix::Log("WILD_FIX: + PREMIO LINEA", Brelix::Blue);
  const int cell =
      left ? _reelsManager->wildHalvoryPosition : _reelsManager->wildSpecialAgentPosition;
  const bool turnsNow = State().oldStatus != MINIGAME && !Game().HasWonProgressive();
  const std::vector<PrizedLine> lines = Result().lines;
  for (const PrizedLine& line : lines) {
    if (!turnsNow || !Contains(line.sequence, cell)) continue;
    Brelix::Log("WILD_FIX: + PREMIO LINEA 222", Brelix::Blue);
    co_await _reelsManager->WildFixPrizedLine(left, line.symbol);
  }
  _reelsManager->SetWildFixRemainingSpins();
}

Routine MainScript::StageProgressive() {
  const int key = WonProgressive().key;
  Brelix::Log(fmt::format("HAS WON PROGRESSIVE!! {}", key), Brelix::Red);
  if (key == kTopLeftCounterKey || key == kTopRightCounterKey) {
    co_await StageTopLights(key == kTopLeftCounterKey);
    if (State().status == MINIGAME) {
      co_await RunRoulette();
      co_await LoadMinigame();
      co_return;
    }
  } else {
    co_await StageBatteries();
  }
  if (Game().HasWonBonus()) co_await CountBonos();
  co_await GoOnAfterPrize();
}

Routine MainScript::StageTopLights(bool isLeft) {
  Brelix::Log("HAS WON PROGRESSIVE 1!! ", Brelix::Red);
  ProgTopManager& lights = *_progTopManager;
  SoundCue::Play(
      lights.audiosProgresivo[isLeft ? ProgTopManager::kLeftWon : ProgTopManager::kRightWon]);
  const Progressive progressive = OrEmpty(Features().progressive);
  const bool hasPrize = Game().HasWonProgressivePrize();
  if (Game().HasPrizedLines()) {
    co_await _reelsManager->ArrayFiguresBlink(
        CellsOf(hasPrize ? progressive.prizedLines : Result().lines));
  }
  co_await lights.ActivarProgresivoTop(progressive.total, progressive.won, isLeft);
  if ((isLeft ? lights.numExamenes : lights.numCasos) == 0) {
    StartRoutine(WaitToEmptyTopProgressive(isLeft));
  }
  if (hasPrize) co_await StageProgressiveDraw();
}

// The chase light picks a figure, and the reels spin again into a prize of that figure.
Routine MainScript::StageProgressiveDraw() {
  StartRoutine(TopProgressiveAnimPreparation());
  co_await _reelsManager->ProgresivoSorteo();
  _reelsManager->BlurShow(true);
  co_await WaitSeconds(kSpinAfterDrawSeconds);
  _reelsManager->SetFigures(Result().grid, false, true);
  co_await LandReels();
  if (Game().HasPrizedLines()) {
    co_await _reelsManager->TopFiguresBlinkWhenProgressive(Result().lines);
  }
}

Routine MainScript::StageBatteries() {
  co_await _comboBetPaytable->WaitUntilOpened();
  if (Game().HasPrizedLines() && State().oldStatus != MINIGAME) {
    Play(kProgressive);
    co_await _reelsManager->ArrayProgressivesBlink(CellsOf(Result().lines));
  }
  co_await FillBatteries("ACTIVEM BATERIAS!", false);
}

bool MainScript::HasWonBatteryMarks() {
  return Game().HasWonProgressive() && WonProgressive().key > kTopRightCounterKey;
}

// Adds the won marks, and celebrates a battery that they fill.
Routine MainScript::FillBatteries(std::string_view fullLog, bool afterMinigame) {
  const MultipleProgressivesWon won = WonProgressive();
  std::vector<int> added = OrEmpty(won.value);
  added.resize(2);
  const int pisadasAdded = added[0];
  const int huellasAdded = added[1];
  BatteriesManager& batteries = *_batteriesManager;
  co_await batteries.ActivarBateria(pisadasAdded, huellasAdded);

  const bool isFull = (batteries.numPisadas == 0 && pisadasAdded > 0) ||
                      (batteries.numHuellas == 0 && huellasAdded > 0);
  if (!isFull) co_return;
  Brelix::Log(fullLog);
  if (afterMinigame) Play(kFeatureWon);
  const SoundCue prize = Play(!afterMinigame && Game().HasMinigame() ? kFeatureWon : kPrizeLine);
  co_await batteries.EmptyBatteries(pisadasAdded > 0, prize.source());
  StartRoutine(WaitToEmptyBotProgressive(won.key, pisadasAdded > 0));
}

// A meter's prize comes with the double or with nothing. Any other feature is opened all the same,
// since the server would refuse a new spin while it waits.
Routine MainScript::GoOnAfterPrize() {
  if (State().status == DOUBLE_OR_BONUS) {
    co_await OpenDoubleAfterPrize();
  } else if (State().status != NORMAL) {
    co_await OpenFeature();
  } else {
    co_await RemoveSpentWild();
    EndPlay();
  }
}

Routine MainScript::FinishPass() {
  Game().SaveGridToStoredPrefs();
  if (Game().HasMinigame()) co_return;
  if (State().status == UP_OR_BONUS || State().status == DOUBLE_OR_BONUS) co_return;
  Hud().playButton->SetButtonActive(true);
  // Rewards wait for the end of nudges as they do for a gamble's. The play could close behind the
  // popup, with a balance that misses the claim or already counts it.
  if (State().status != ADVANCES && hooks().notifications.HasNotifications()) {
    co_await hooks().notifications.RedeemNotifications();
  }
}

// These two make the play button the stop button once their draw is stepping.
Routine MainScript::WildFixPlayPreparation() {
  co_await WaitUntil([this] { return _reelsManager->reelsAreRandom; });
  _reelsManager->animatingWildFix = true;
  ReleasePlay();
}

Routine MainScript::TopProgressiveAnimPreparation() {
  co_await WaitUntil([this] { return _reelsManager->reelsAreRandom; });
  _reelsManager->animatingProgresivoTop = true;
  ReleasePlay();
}

Routine MainScript::WaitToEmptyBotProgressive(int wonWithBet, bool isPisada) {
  co_await BeforeEmptyingMeter();
  if (State().bet != wonWithBet || !_batteriesManager->LastBatteryIsEnabled(isPisada)) co_return;
  PlayMeterEmptiedSound();
  co_await _batteriesManager->EmptyBatteriesFin(isPisada);
}

Routine MainScript::WaitToEmptyTopProgressive(bool isLeft) {
  co_await BeforeEmptyingMeter();
  PlayMeterEmptiedSound();
  co_await _progTopManager->EmptyTopProgressive(isLeft);
}

// A full meter stays lit until the play and its prize sound are over.
Routine MainScript::BeforeEmptyingMeter() {
  co_await WaitUntil([this] { return _tt && !_reelsManager->animatingProgresivoTop; });
  co_await _aSourcePrize.UntilOver();
}

void MainScript::PlayMeterEmptiedSound() {
  if (_reelsManager->reelsAreMoving) return;
  SoundCue::Play(_progTopManager->audiosProgresivo[ProgTopManager::kRowEmptied]);
}

}  // namespace zerrow
