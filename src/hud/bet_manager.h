#pragma once

#include <array>
#include <vector>

#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"
#include "shell/tmp_manager.h"

namespace zerrow {

class BatteriesManager;
class BetAdvisorManager;
class Button;
class ComboManager;
class Label;
class PaytableManager;
class ProgTopManager;

// Ties the bet to what the player can pay: which bet buttons are live, what choosing one does, and
// how the bet drops after a play. Button i stands for the i-th bet from the minimum up.
class BetManager final : public Component {
 public:
  // One entry for each button.
  std::vector<Button*> _betBtns;
  std::vector<Label*> _betTexts;
  std::vector<Label*> _betTextsTop;
  std::vector<Label*> _betBonosTexts;

  std::array<AudioClip, 3> _betAudios;  // for the low, middle and high buttons
  Label* _cambioApuestaText = nullptr;  // the "bet changed" banner
  AudioClip _cambioAudio;
  TMP_Manager::TMP_VALUES _tmpMonedasOn;  // "monedas": coins
  TMP_Manager::TMP_VALUES _tmpMonedasOff;
  TMP_Manager::TMP_VALUES _tmpBonosOn;
  TMP_Manager::TMP_VALUES _tmpBonosOff;

  ComboManager* _comboManager = nullptr;
  PaytableManager* _paytableManager = nullptr;
  BetAdvisorManager* _betAdvisorManager = nullptr;
  BatteriesManager* _batteriesManager = nullptr;
  ProgTopManager* _progTopManager = nullptr;

  int buttonCount() const { return static_cast<int>(_betBtns.size()); }

  // Writes the buttons and the paytable for the current view, and checks the bet.
  void SetBets();
  // Lowers the bet if it can no longer be paid.
  void CheckIfUserCanBet();
  // Makes button `i` live exactly when its bet can be paid.
  void CheckInteractableButtons(int i);
  // The same for every button.
  void DisableBets();
  void SetButtonsInactive(int i);
  // Applies the bet of that button, unless a feature is open.
  void ChangeBet(int indexNewBet);

 private:
  void SetLive(int i, bool live);
  void SetTMPColors(int i, bool live);
  void CheckButtonsAboveBet();
  void AdviseOnBet();

  int _totalBets = 0;
};

}  // namespace zerrow
