#pragma once

#include <array>
#include <vector>

#include "hud/lamps.h"
#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"

namespace zerrow {

class Label;

// The progress of the top games: the exam lights ("exámenes") of the left one, the case lights
// ("casos") of the right one, and the wanted board of the current bet.
class ProgTopManager final : public Component {
 public:
  // Entries of `audiosProgresivo`; entry 0 is not played.
  enum Clip { kLeftWon = 1, kRightWon, kLightAdded, kRowEmptied, kClipCount };

  Lamps _examenesImgs;
  Lamps _casosImgs;
  // An arrested stamp and a prize for each member of the gang.
  std::vector<Image*> _wantedImgs;
  std::vector<Label*> _wantedValues;
  std::array<AudioClip, kClipCount> audiosProgresivo;

  // The lights lit; 0 again as soon as a row is full.
  int numExamenes = 0;
  int numCasos = 0;

  // Lays both rows out from the current result.
  void ActivarProgresivosTopIni();
  // Lights, one by one, the `won` lights that bring a row to `total`. A full row stays lit.
  Routine ActivarProgresivoTop(int total, int won, bool isLeft);
  // Blinks a row and leaves it dark.
  Routine EmptyTopProgressive(bool isLeft);

  // Takes the gangs from the current result into `GameManager`, and draws the board.
  void ActivarWantedIni();
  // Draws the gang of the current bet. A member with no record shows neither stamp nor prize.
  void SetWanted();
};

}  // namespace zerrow
