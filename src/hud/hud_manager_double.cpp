/*
 * Plays the double-or-bonus gamble turn by turn. ActivaDoubleOrBonusPopup refreshes the panel and
 * starts OpenDoubleTurn, which flies a prize into play and then alternates the bonos and double
 * slots until a choice is made. StopDoubleBlinking or WinZeroBonusDouble ends the alternation and
 * shows the outcome, and the prize then flies to the total, the bonos counter or the amount still
 * to be played. Collected coins add up both in memory and in the preferences, so the total
 * outlasts a restart, and FinDoubleOrBonus finally drains it into the bank.
 */
#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/gamble_display.h"
#include "hud/hud_manager.h"
#include "platform/animation/tween.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"
#include "shell/odometer_manager.h"
#include "slot/slot_context.h"

namespace zerrow {
namespace {

using slot::Result;
using slot::State;

constexpr float kOpeningPauseSeconds = 0.5f;
constexpr float kLostPauseSeconds = 0.7f;
constexpr float kDrainSeconds = 2;

std::string AmountOrNothing(std::int64_t coins) {
  return coins == 0 ? "" : Brelix::IntToFormatString(coins);
}

// The server's sums are 32-bit amounts, so anything else in the preferences is damage.
std::int64_t StoredTotal() {
  const std::int64_t total = services().preferences->GetLong(GameStatus::kDoubleTotalKey);
  return total >= 0 && total <= INT32_MAX ? total : 0;
}

// The game can stop between the server collecting a turn and the panel hearing of it. The stored
// total is then short of the server's own sums by exactly that turn.
void RecoverUnseenCollect(const DoubleOrBonus& offer) {
  // With 5000 accumulated and 3000 remaining, 2000 have been collected. If 1500 are stored, 500
  // are missing, and they are added only if the last result collected exactly 500; any other gap
  // leaves the stored total alone.
  const std::int64_t collected = std::int64_t{offer.accumulated} - offer.remaining;
  const std::int64_t missing = collected - StoredTotal();
  if (missing > 0 && missing == Result().accumulated) {
    services().preferences->SetLong(GameStatus::kDoubleTotalKey, collected);
  }
}

}  // namespace

void HUDManager::SetFastDoubleListener(const Object& owner, std::function<void()> listener) {
  _fastDoubleEvent.AddListener(owner, std::move(listener));
}

void HUDManager::LightBonosSlot(bool lit) {
  _doubleHuecoStarsImg->sprite = lit ? _doubleHuecoSprite1 : _doubleHuecoSprite2;
  ShowTwin(*_doubleHuecoStarsTitle, *_doubleHuecoStarsTitleDisabled, lit);
  ShowTwin(*_doubleBonusPrizeText, *_doubleBonusPrizeTextDisabled, lit);
  // Each relighting puts the won mark away. FlashOption sets the mark after calling this, so it
  // still shows during a flash.
  _doubleBonusWonMark->SetActive(false);
}

void HUDManager::LightDoubleSlot(bool lit) {
  _doubleHuecoDoblaImg->sprite = lit ? _doubleHuecoSprite1 : _doubleHuecoSprite2;
  ShowTwin(*_doubleHuecoDoblaTitle, *_doubleHuecoDoblaTitleDisabled, lit);
  ShowTwin(*_doubleCoinsPrizeText, *_doubleCoinsPrizeTextDisabled, lit);
  _doubleCoinsWonMark->SetActive(false);
}

void HUDManager::DimBothSlots() {
  LightBonosSlot(false);
  LightDoubleSlot(false);
}

void HUDManager::SetSlotValues(std::string bonos, std::string coins) {
  // Both twins get the text, so ShowTwin can swap them without filling them again.
  _doubleBonusPrizeText->SetText(bonos);
  _doubleBonusPrizeTextDisabled->SetText(std::move(bonos));
  _doubleCoinsPrizeText->SetText(coins);
  _doubleCoinsPrizeTextDisabled->SetText(std::move(coins));
}

void HUDManager::ClearTurn() {
  _doublePlayingPrizeText->SetText("");
  SetSlotValues("", "");
}

float HUDManager::FlightSeconds() const {
  return _doubleOrBonusCobrarBtn->isPressed ? _doubleMovingValueTimeFast : _doubleMovingValueTime;
}

// ---- A turn begins

void HUDManager::ActivaDoubleOrBonusPopup() {
  const DoubleOrBonus turn = OrEmpty(Result().gameStatus.doubleOrBonus);
  // Needed only when the panel opens, since an open panel stores each collect itself. It has to
  // come before the stored total is read below.
  if (!IsDoubleHUDActive()) RecoverUnseenCollect(turn);
  _doublePrizeText->SetText(Brelix::IntToFormatString(turn.remaining));
  DimBothSlots();
  ClearTurn();
  _doubleAccumulatedPrizeValue = StoredTotal();
  _doubleAccumulatedPrizeText->SetText(AmountOrNothing(_doubleAccumulatedPrizeValue));
  StartRoutine(OpenDoubleTurn(turn));
}

// Takes the turn by value: the caller's local is gone by the time this routine resumes, and a
// reference to it would dangle.
Routine HUDManager::OpenDoubleTurn(DoubleOrBonus turn) {
  if (!IsDoubleHUDActive()) {
    for (ButtonPressed* button : Popup(false).buttons) button->SetButtonActive(true);
    Preferences& preferences = *services().preferences;
    // Written only when absent, so opening the panel again after a restart keeps the bank recorded
    // earlier.
    if (!preferences.HasKey(GameStatus::kDoubleBankKey)) {
      preferences.SetLong(GameStatus::kDoubleBankKey, State().bank);
    }
    _firstDoubleToGamble = true;
    _doubleLostMark->SetActive(false);
    co_await ShowPopupIE(false);
    co_await WaitSeconds(kOpeningPauseSeconds);
  }
  _upOrDoublePrize = turn.prizeToGamble;
  co_await BringPrizeIntoPlay(turn.remaining);
}

Routine HUDManager::BringPrizeIntoPlay(std::int64_t remaining) {
  const std::int64_t prize = _upOrDoublePrize;
  const float flight = FlightSeconds();
  PlayClip(kValueFlies);
  // The prize leaves the remaining amount as the flight starts: 2000 with a prize of 500 shows
  // 1500, and the last prize leaves a blank.
  _doublePrizeText->SetText(AmountOrNothing(remaining - prize));
  // A prize lost on the last turn clears from view as the next one arrives.
  Node& lost = *_doubleLostMark;
  if (lost.activeSelf()) {
    Animate(lost, flight, [&lost](float t) { lost.opacity = 1 - t; }).Ease(Ease::InQuad);
  }
  co_await OdometerManager::instance().MoveValue(_doublePrizeText, _doublePlayingPrizeText, prize,
                                                 flight);
  _doublePlayingPrizeText->SetText(Brelix::IntToFormatString(prize));
  // Stops the fade before restoring full opacity, so it cannot dim the mark again and the next
  // loss shows it whole.
  KillTweens(lost);
  lost.opacity = 1;
  lost.SetActive(false);

  canPlayUpDouble = true;
  // With collect held down, the listener takes over and the slots are neither filled nor
  // alternated. `isDoubleBlinking` then stays false, and StopDoubleBlinking returns at once.
  if (_doubleOrBonusCobrarBtn->isPressed) {
    _fastDoubleEvent.Invoke();
    co_return;
  }
  // A prize of 1300 offers 2 bonos or 2600 coins; one of 400 is under the price of a bono and
  // shows "0 / 1".
  const std::int64_t bonos = prize / kGambleCoinsPerBono;
  SetSlotValues(bonos > 0 ? Brelix::IntToFormatString(bonos) : "0 / 1",
                Brelix::IntToFormatString(2 * prize));
  StartRoutine(AlternateSlots());
}

Routine HUDManager::AlternateSlots() {
  if (std::exchange(_firstDoubleToGamble, false)) StartAudioLoop(kDoubleLoop);
  // A loop that is already running goes on with the new values; a second one would fight it over
  // the slots.
  if (isDoubleBlinking) co_return;
  isDoubleBlinking = true;
  while (isDoubleBlinking) {
    const bool bonosWasLit = _doubleHuecoStarsImg->sprite == _doubleHuecoSprite1;
    LightBonosSlot(!bonosWasLit);
    LightDoubleSlot(bonosWasLit);
    co_await HoldOption(upOrBonusBlinkTime, &isDoubleBlinking);
  }
  // Answers EndAlternation, which cleared the flag and waits for it to be set again.
  isDoubleBlinking = true;
}

// ---- Its outcome

Routine HUDManager::EndAlternation() {
  if (!isDoubleBlinking) co_return;
  isDoubleBlinking = false;
  // The loop notices the cleared flag at the end of its current slice. Waiting for its answer
  // ensures that it has left before the caller repaints the slots.
  co_await WaitUntil([this] { return isDoubleBlinking; });
  isDoubleBlinking = false;
}

Routine HUDManager::StopDoubleBlinking() {
  if (!isDoubleBlinking) co_return;
  co_await EndAlternation();
  DimBothSlots();
  // A collected prize picks neither slot, so both stay dimmed and nothing flashes.
  if (Result().accumulated > 0) co_return;

  const std::optional<DoubleOrBonus>& offer = Result().gameStatus.doubleOrBonus;
  if (GameManager::instance().HasWonBonus()) {
    PlayClip(kBonosFlash);
    co_await FlashOption(*_doubleBonusWonMark, [this](bool lit) { LightBonosSlot(lit); });
  } else if (offer && offer->doubledPrize > 0) {
    PlayClip(kDoubledFlash);
    co_await FlashOption(*_doubleCoinsWonMark, [this](bool lit) { LightDoubleSlot(lit); });
  } else {
    _doubleLostMark->SetActive(true);
  }
}

Routine HUDManager::WinZeroBonusDouble() {
  // Returns at once if nothing is alternating, so the loss is shown in either case.
  co_await EndAlternation();
  SetSlotValues("0", _doubleCoinsPrizeText->text());
  DimBothSlots();
  _doubleLostMark->SetActive(true);
  co_await WaitSeconds(kLostPauseSeconds);
}

Routine HUDManager::CobrarPremioDoubleOrBonus(bool /*finDouble*/) {
  PlayClip(kCollect);
  ClearTurn();
  // Stored ahead of the flight, since the game may be closed during it.
  const std::int64_t total = _doubleAccumulatedPrizeValue + _upOrDoublePrize;
  services().preferences->SetLong(GameStatus::kDoubleTotalKey, total);
  co_await OdometerManager::instance().MoveValue(
      _doublePlayingPrizeText, _doubleAccumulatedPrizeText, _upOrDoublePrize, FlightSeconds());
  // The total in memory follows only after the flight; the sum was worked out beforehand, so 1500
  // and a prize of 500 give 2000 in both places.
  _doubleAccumulatedPrizeValue = total;
  _doubleAccumulatedPrizeText->SetText(Brelix::IntToFormatString(total));
  _isAnimating = false;
}

Routine HUDManager::ConsigueBonosDoubleOrBonus(bool /*finDouble*/) {
  PlayClip(kValueFlies);
  ClearTurn();
  co_await OdometerManager::instance().MoveValue(_doubleBonusPrizeText, _bonosText, WonBonos(),
                                                 _doubleMovingValueTime);
  LightBonosSlot(false);
  // The counter's text is written from the state, so the state takes the bonos first.
  State().TakeBonosFromResult();
  UpdateBonosHUD();
  _isAnimating = false;
}

Routine HUDManager::ConsigueDoblarDoubleOrBonus() {
  PlayClip(kDoubled);
  // Makes ShowPopupIE and HidePopupIE return at once while the doubled prize flies.
  _isAnimating = true;
  ClearTurn();
  // A doubled prize goes back to the amount still to be played, not to the collected total: 500
  // returns as 1000.
  co_await OdometerManager::instance().MoveValue(_doubleCoinsPrizeText, _doublePrizeText,
                                                 2 * _upOrDoublePrize, _doubleMovingValueTime);
  LightDoubleSlot(false);
  _isAnimating = false;
}

Routine HUDManager::FinDoubleOrBonus() {
  GameStatus& status = State();
  MarqueeManager& marquee = MarqueeManager::instance();
  StopAudioLoop();
  // The drain below works from the total in memory, so it does not depend on the stored sums.
  GameStatus::ForgetDoubleSums();

  const std::int64_t credits = Result().credits;
  if (const std::int64_t total = _doubleAccumulatedPrizeValue; total > 0) {
    // After a restart the bank may already hold the turns collected before it.
    const std::int64_t from = std::max<std::int64_t>(std::min(status.bank, credits - total), 0);
    // With credits of 10000 and a total of 2000, a bank of 9500 starts the count at 8000 so that
    // it ends on 10000, while a bank of 7000 starts at 7000.
    co_await OdometerManager::instance().SharedOdometer(
        _doubleAccumulatedPrizeText, marquee.bankText(), true, total, from, kDrainSeconds);
  }
  // The end of play leaves both balances to this panel, which may not have seen every change: a
  // turn whose reply was lost, or bonos that came with the prize.
  status.bank = credits;
  marquee.UpdateBankMarquee();
  State().TakeBonosFromResult();
  UpdateBonosHUD();
  // A press left set would make the next gamble fly at the fast pace and skip its alternation.
  _doubleOrBonusCobrarBtn->isPressed = false;
}

}  // namespace zerrow
