#pragma once

#include "hud/lamps.h"
#include "platform/runtime/component.h"

namespace zerrow {

// The roulette ("sorteo": draw) over a top game's minigames. The icons light in turn until the
// player presses STOP, and then land on the minigame that the server has already chosen. It runs
// once, since the scene is left after every draw.
class MinigameSelector final : public Component {
 public:
  Node* _leftMinigames = nullptr;
  Node* _rightMinigames = nullptr;
  Image* _galeria = nullptr;    // shooting gallery
  Image* _rueda = nullptr;      // identity parade
  Image* _tiroteo = nullptr;    // cross-fire
  Image* _insignias = nullptr;  // badges
  Image* _sebusca = nullptr;    // wanted
  Image* _bgShadow = nullptr;

  bool sorteoCanContinue = false;  // cleared when the stepping begins
  bool sorteando = false;          // stepping freely; the STOP press clears it
  bool sorteoFin = false;          // over

  // Always ends in `sorteoFin`: at once on the bottom game, which has no roulette, and without
  // landing when the chosen minigame has no icon on the panel.
  void SorteoMinigame();
  void SorteoCanStart();
  Routine SorteoCanFinish();

 private:
  void Start() override;
  // Of the minigame that the server has chosen, if it has one.
  Image* ChosenIcon() const;

  Lamps _leftImgs;
  Lamps _rightImgs;
  int cont = 0;  // the lit icon
};

}  // namespace zerrow
