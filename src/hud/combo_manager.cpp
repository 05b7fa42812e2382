/*
 * Drives the bet drop-down: it opens and folds the panel, marks the selected button and writes the
 * current bet on the display. Opening and closing only fire animator triggers; the end of an
 * animation comes back as an event that sets a flag, which the coroutines wait for. A change of
 * game awaits ChangeGame or ChangeGameTop before the view flips and calls FinishChangeGame
 * afterwards, and if the panel was open, `_changingGame` blocks OpenCombo in between. What a
 * choice does to the bet is left to the BetManager.
 */
#include "hud/combo_manager.h"

#include <algorithm>
#include <string>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/bet_manager.h"
#include "hud/bet_table.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "slot/slot_context.h"

namespace zerrow {
namespace {

constexpr float kSelectSeconds = 0.1f;
constexpr Vec2 kSelectedButtonSize{237, 83};
constexpr Vec2 kHighlightStartSize{153.71f, 74.7f};
constexpr Vec2 kHighlightSize{237, 118};

// Where the display's labels stand on the bottom game, and beside each other on a top game.
constexpr float kBottomBetX = -102.5f;
constexpr float kBottomRightMargin = -202.6382f;
constexpr float kTopRightMargin = -79.05664f;
struct TopDisplay {
  float betX;
  float bonosX;
};
constexpr TopDisplay kThreeDigitDisplay{-112.2f, 74};
constexpr TopDisplay kShortFormDisplay{-128.2f, 52};

using slot::State;

}  // namespace

void ComboManager::Awake() { _betManager = node().Get<BetManager>(); }

// Keeps the marker on the selected button, whose place moves while the buttons resize.
void ComboManager::Update() {
  Vec2 marker = _selectedBetScript->worldPosition();
  if (opened && _selectedButton) marker.x = _selectedButton->worldPosition().x;
  marker.x = std::min(marker.x, _openerPos->worldPosition().x);
  if (opened) {
    // The left stop must not stand to the right of the right one, since std::clamp is undefined
    // for crossed bounds.
    marker.x = std::clamp(marker.x, leftTope->worldPosition().x, rightTope->worldPosition().x);
  }
  _selectedBetScript->SetWorldPosition(marker);
}

void ComboManager::SetBets() {
  _betManager->SetBets();
  // Buttons are numbered from the lowest bet on offer: bet index 5 with a lowest index of 3
  // selects button 2.
  Select(State().betIndex - State().minBetIndex());
  SetSelectedText();
  // The view is settled here, so the flag is read the opposite way from ChangeGame, which runs
  // before the flip.
  _paytableAnimator->SetBool("TopGame", !State().cameraIsDown);
  SetAnimatorOneBonus();
}

void ComboManager::OpenCombo() {
  // Reopening now would cut short the closing whose end the change of game waits for.
  if (_changingGame) return;

  if (opened) {
    opened = false;
    TriggerClose();
    return;
  }
  TriggerOpen();
  if (_selectedButton) Resize(*_selectedButton, kSelectedButtonSize, kSelectSeconds);
  if (_firstOpening) {
    _firstOpening = false;
    _buttonsAnimation->SetTrigger("OpenComboFirst");
  }
}

Routine ComboManager::WaitUntilOpened() {
  _openHint->SetActive(true);
  co_await WaitUntil([this] { return opened; });
  _openHint->SetActive(false);
}

void ComboManager::PressBet(int betNum) {
  if (betNum == _selectedBet) return;

  Select(betNum);
  for (Node* toggle : toggles) {
    // A resize still running from the last press would go on after the reset, so it is stopped
    // before the button returns to its native size.
    KillTweens(*toggle);
    toggle->Get<Image>()->SetNativeSize();
  }
  if (_selectedButton) Resize(*_selectedButton, kSelectedButtonSize, kSelectSeconds);

  Image& highlight = *_selectedBetChild->Get<Image>();
  _selectedBetChild->size = kHighlightStartSize;
  highlight.color.a = 0;
  Resize(*_selectedBetChild, kHighlightSize, kSelectSeconds);
  Tint(highlight, kWhite, kSelectSeconds);

  // SetSelectedText reads the bet from the state and not from betNum, so it has to follow the
  // change.
  _betManager->ChangeBet(betNum);
  SetSelectedText();
}

void ComboManager::SetButtonsActive(bool active) {
  for (int i = 0; i < _betManager->buttonCount(); ++i) {
    if (active) {
      _betManager->CheckInteractableButtons(i);
    } else {
      _betManager->SetButtonsInactive(i);
    }
  }
}

// The view has not flipped yet in these two, so its flags name the game being entered.
Routine ComboManager::ChangeGame() {
  co_await FoldForGameChange();
  _paytableAnimator->SetBool("TopGame", State().cameraIsDown);
}

Routine ComboManager::ChangeGameTop() {
  co_await FoldForGameChange();
  _paytableAnimator->SetBool("TopGameRight", State().cameraIsTopLeft);
}

void ComboManager::FinishChangeGame() {
  SetSelectedText();
  _betManager->SetBets();
  // The fold leaves `opened` set, so here it tells that the panel was open before the change and
  // has to unfold again.
  if (opened) TriggerOpen();
  _changingGame = false;
}

void ComboManager::SetAnimatorOneBonus() {
  _paytableAnimator->SetBool("TopGameRight", !State().cameraIsTopLeft);
}

void ComboManager::SetAnimEnd() {
  // Ends outside a change of game are ignored, because a flag left set by one would let the next
  // FoldForGameChange skip its wait.
  if (_changingGame) _animationEnd = true;
}

void ComboManager::SetFirstOpeningEnd() { _buttonsAnimation->SetEnabled(false); }

void ComboManager::Select(int betNum) {
  _selectedBet = betNum;
  _selectedButton = HasIndex(toggles, betNum) ? toggles[betNum] : nullptr;
  _selectedBetChild->SetActive(_selectedButton != nullptr);
}

void ComboManager::SetSelectedText() {
  Label& betText = *_betDisplayTextMesh;
  Node& bonosNode = _betDisplayBonosTextMesh->node();
  const int bet = BetAt(State().betIndex);

  bonosNode.SetActive(!State().cameraIsDown);
  if (State().cameraIsDown) {
    betText.node().localPosition.x = kBottomBetX;
    betText.SetText(Brelix::IntToFormatString(bet));
    betText.alignment = TextAlignment::Center;
    betText.margin.right = kBottomRightMargin;
    return;
  }
  // On a top game 250 and 500 put the bet at -112.2 and the bonos at 74; other bets use -128.2 and
  // 52.
  const TopDisplay display = bet == 250 || bet == 500 ? kThreeDigitDisplay : kShortFormDisplay;
  betText.node().localPosition.x = display.betX;
  betText.SetText(Brelix::IntToMinString(bet, false));
  betText.alignment = TextAlignment::Right;
  betText.margin.right = kTopRightMargin;
  bonosNode.localPosition = {display.bonosX, betText.node().localPosition.y};
  _betDisplayBonosTextMesh->SetText("+" + std::to_string(BonosCostAt(State().betIndex)));
}

void ComboManager::TriggerOpen() {
  _openButtonAnimator->SetTrigger("Open");
  _maskAnimator->SetTrigger("OpenButtons");
  _paytableAnimator->SetTrigger("OpenPanel");
}

void ComboManager::TriggerClose() {
  _openButtonAnimator->SetTrigger("Close");
  _maskAnimator->SetTrigger("CloseButtons");
  _paytableAnimator->SetTrigger("ClosePanel");
}

Routine ComboManager::FoldForGameChange() {
  // A closed panel has nothing to fold, so the awaiting change of game goes straight on and
  // `_changingGame` stays false.
  if (!opened) co_return;
  // Must be set before the closing starts, since SetAnimEnd drops the end event without it.
  _changingGame = true;
  TriggerClose();
  co_await WaitUntil([this] { return _animationEnd; });
  _animationEnd = false;
}

}  // namespace zerrow
