#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace zerrow {

class Animator;
class BetManager;
class Label;

// The bet drop-down ("combo"): the display of the current bet, which opens into the row of bet
// buttons and the paytable. It animates and selects; the rules are those of the `BetManager` on
// the same node.
class ComboManager final : public Component {
 public:
  // True from the end of the paytable's opening until the player closes the drop-down. It stays
  // true while a change of game folds the drop-down away.
  bool opened = false;

  Animator* _paytableAnimator = nullptr;
  Animator* _maskAnimator = nullptr;
  Animator* _openButtonAnimator = nullptr;
  Animator* _buttonsAnimation = nullptr;  // plays at the first opening only
  Label* _betDisplayTextMesh = nullptr;
  Label* _betDisplayBonosTextMesh = nullptr;
  std::vector<Node*> toggles;          // one for each bet button, each with an image
  Node* _selectedBetScript = nullptr;  // the selection marker
  Node* _selectedBetChild = nullptr;   // its highlight, with an image
  Node* _openerPos = nullptr;
  Node* leftTope = nullptr;  // "tope": a stop that the marker never passes
  Node* rightTope = nullptr;
  Node* _openHint = nullptr;  // points at the opener while a prize waits for it

  // Fills the buttons and the display for the current bet and view.
  void SetBets();
  // Opens or closes it; ignored while a change of game has it folded away.
  void OpenCombo();
  // Waits until it is open, showing the player meanwhile where to press.
  Routine WaitUntilOpened();
  void PressBet(int betNum);
  // Locks every bet button, or gives back those that can be paid.
  void SetButtonsActive(bool active);

  // Awaited before the view flips between bottom and top, or between left and right.
  Routine ChangeGame();
  Routine ChangeGameTop();
  // Called once it has flipped.
  void FinishChangeGame();
  void FinishChangeGameTop() { FinishChangeGame(); }
  void SetAnimatorOneBonus();

  // Animation events.
  void SetAnimEnd();
  void SetFirstOpeningEnd();

 private:
  void Awake() override;
  void Start() override { _firstOpening = true; }
  void Update() override;

  void Select(int betNum);
  void SetSelectedText();
  void TriggerOpen();
  void TriggerClose();
  Routine FoldForGameChange();

  BetManager* _betManager = nullptr;
  Node* _selectedButton = nullptr;  // none for a bet that has no button
  int _selectedBet = -1;            // none until `SetBets`, so that any first choice is applied
  bool _animationEnd = false;
  bool _changingGame = false;
  bool _firstOpening = true;
};

// Relays the animation events of the row of buttons to the drop-down.
class ComboAnimation final : public Component {
 public:
  ComboManager* _comboManager = nullptr;

  void SetAnimEnd() { _comboManager->SetAnimEnd(); }
  void SetFirstOpeningEnd() { _comboManager->SetFirstOpeningEnd(); }
};

// Tells the drop-down that the paytable has finished opening.
class PaytableAnimScript final : public Component {
 public:
  ComboManager* _comboManager = nullptr;

  void ComboOpenedAnimEnd() { _comboManager->opened = true; }
};

}  // namespace zerrow
