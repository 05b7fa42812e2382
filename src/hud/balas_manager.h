#pragma once

#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"

namespace zerrow {

class Label;

// The counter of the bullets ("balas") saved up in the top games.
class BalasManager final : public Component {
 public:
  Node* _displayBalas = nullptr;
  Label* _balasValue = nullptr;
  AudioClip _ac_fx_Balas;

  // On a top game, shows the current result's bullets, counting the new ones up.
  Routine SetBalas();
  void HideBalas() { _displayBalas->SetActive(false); }
};

}  // namespace zerrow
