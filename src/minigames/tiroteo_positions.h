#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace zerrow {

// Where each character of the cross-fire stands in each window.
class TiroteoPositions final : public Component {
 public:
  struct BadGuyWindowSettings {
    int id = 0;
    std::vector<Vec2> positions;  // by window, from the middle of the building
  };

  BadGuyWindowSettings cazador;  // the hunter
  BadGuyWindowSettings churri;   // the moll
  BadGuyWindowSettings terrorista;
  BadGuyWindowSettings gordo;   // the fat burglar
  BadGuyWindowSettings awelo;   // the grandfather
  BadGuyWindowSettings maruja;  // the housewife
  BadGuyWindowSettings nen;     // the boy

  // (0, 0) for an unknown character.
  Vec2 GetBadGuyPosition(int windowNum, int badGuyID) const;
};

}  // namespace zerrow
