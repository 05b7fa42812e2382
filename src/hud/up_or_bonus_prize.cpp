/*
 * Draws the rungs of the ladder, including the current one, which offers bonos against the next
 * prize. SetPrize fills an ordinary rung; SetActualPrize prepares the current one, and must run
 * before its next prize is lit because it loads the sprites for that. BlinkingPrizes then lights
 * the two options in turn until StopBlinkingPrizes or CobraMaxPrize clears _blinkingPrizes and
 * shows the outcome.
 */
#include "hud/up_or_bonus_prize.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/gamble_display.h"
#include "hud/hud_manager.h"
#include "slot/image_manager.h"
#include "slot/slot_context.h"

namespace zerrow {
namespace {

constexpr float kLostPauseSeconds = 1;

using slot::Hud;

std::int64_t PrizeOf(int multiplier) {
  return std::int64_t{GameManager::instance().gameStatus.bet} * multiplier;
}

Sprite FigureOf(int multiplier, bool lit) {
  const ImageManager& catalogue = *GameManager::instance().imageManager;
  return lit ? catalogue.ShiningSprite(catalogue.dictUpOrBonusFigures, multiplier)
             : catalogue.NormalSprite(catalogue.dictUpOrBonusFigures, multiplier);
}

void ShowFigure(Image& image, Sprite figure) {
  image.sprite = std::move(figure);
  // Without a sprite the image keeps the size it had.
  if (image.sprite) image.SetNativeSize();
}

// The server rounds an uneven share either way, so both counts are shown.
std::string BonosOption(std::int64_t prize) {
  // If a bono cost 20 coins, a prize of 50 would read 2 / 3 and a prize of 40 just 2.
  const std::int64_t whole = prize / kGambleCoinsPerBono;
  if (prize % kGambleCoinsPerBono == 0) return Brelix::IntToFormatString(whole);
  return std::to_string(whole) + " / " + std::to_string(whole + 1);
}

}  // namespace

int UpOrBonusPrize::CurrentMultiplier() {
  const auto& ladder = GameManager::instance().gameStatus.slotPlayResult.gameStatus.upOrBonus;
  return ladder ? ladder->multiplier : 0;
}

void UpOrBonusPrize::SetPrize(int multiplier) {
  // Rungs at or above the current multiplier appear lit; the ones already passed get the disabled
  // text and the other background.
  const bool isAhead = multiplier >= CurrentMultiplier();
  prizeText->SetText(Brelix::IntToFormatString(PrizeOf(multiplier)));
  prizeTextDisabled->SetText(prizeText->text());
  ShowTwin(*prizeText, *prizeTextDisabled, isAhead);
  node().Get<Image>()->sprite = isAhead ? _bgImagePrePrize : _bgImagePostPrize;
  ShowFigure(*_prizeImage, FigureOf(multiplier, isAhead));
}

void UpOrBonusPrize::SetActualPrize(int siblingIndex, int nextMultiplier) {
  const int multiplier = CurrentMultiplier();
  _lostMark->SetActive(false);
  SetBonosText(BonosOption(PrizeOf(multiplier)));
  LightBonos(false);
  node().SetSiblingIndex(siblingIndex);
  ShowFigure(*_prizeImage, FigureOf(multiplier, true));
  prizeText->SetText(Brelix::IntToFormatString(PrizeOf(multiplier)));

  // Unlit first, lit second, because LightNextPrize uses its bool as the index.
  _nextPrizeSprites = {FigureOf(nextMultiplier, false), FigureOf(nextMultiplier, true)};
  nextPrizePublicValue = PrizeOf(nextMultiplier);
  _nextPrizeText->SetText(Brelix::IntToFormatString(nextPrizePublicValue));
  // On this rung the disabled text is the twin of the next prize, whereas in SetPrize it is the
  // twin of prizeText.
  prizeTextDisabled->SetText(_nextPrizeText->text());
  LightNextPrize(true);
}

void UpOrBonusPrize::SetBonosText(const std::string& text) {
  bonusText->SetText(text);
  bonusTextDisabled->SetText(text);
}

void UpOrBonusPrize::LightBonos(bool lit) {
  _bonusBg->sprite = lit ? Hud().upOrBonusBonosOn : Hud().upOrBonusBonosOff;
  _bonusImage->sprite = Hud().upOrBonusBonoSprites[lit];
  ShowTwin(*bonusText, *bonusTextDisabled, lit);
  _bonusWonMark->SetActive(false);
}

void UpOrBonusPrize::LightNextPrize(bool lit) {
  _nextPrizeBg->sprite = lit ? Hud().upOrBonusPrizeOn : Hud().upOrBonusPrizeOff;
  ShowFigure(*_nextPrizeImage, _nextPrizeSprites[lit]);
  ShowTwin(*_nextPrizeText, *prizeTextDisabled, lit);
  _nextPrizeWonMark->SetActive(false);
}

Routine UpOrBonusPrize::BlinkingPrizes() {
  _blinkingPrizes = true;
  while (_blinkingPrizes) {
    // The state is read back from the background sprite. SetActualPrize leaves bonos dark and the
    // next prize lit, so the first step swaps them.
    const bool bonosWasLit = _bonusBg->sprite == Hud().upOrBonusBonosOn;
    LightBonos(!bonosWasLit);
    LightNextPrize(bonosWasLit);
    co_await HoldOption(Hud().upOrBonusBlinkTime, &_blinkingPrizes);
  }
}

Routine UpOrBonusPrize::CobraMaxPrize() {
  _blinkingPrizes = false;
  LightBonos(false);
  co_await FlashOption(*_nextPrizeWonMark, [this](bool lit) { LightNextPrize(lit); });
}

Routine UpOrBonusPrize::StopBlinkingPrizes(bool cobra) {
  const GameManager& game = GameManager::instance();
  // Cleared before the options are redrawn, so that the blinking loop ends and does not paint over
  // the outcome.
  _blinkingPrizes = false;
  LightNextPrize(false);
  if (cobra) {
    LightBonos(false);
  } else if (game.HasWonBonus()) {
    // The option may have shown two possible counts; the count actually won replaces it.
    SetBonosText(Brelix::IntToFormatString(WonBonos()));
    ShowTwin(*_nextPrizeText, *prizeTextDisabled, true);
    co_await FlashOption(*_bonusWonMark, [this](bool lit) { LightBonos(lit); });
  } else if (game.gameStatus.status == StatusType::UP_OR_BONUS) {
    // Going up a rung looks like reaching the top.
    co_await CobraMaxPrize();
  } else {
    bonusText->SetText("0");
    LightBonos(true);
    // Has to follow LightBonos, which sets this same background.
    _bonusBg->sprite = Hud().upOrBonusPrizeOn;
    // The mark stays up until SetActualPrize hides it for the next ladder.
    _lostMark->SetActive(true);
    co_await WaitSeconds(kLostPauseSeconds);
  }
}

}  // namespace zerrow
