#pragma once

#include <array>

#include "hud/lamps.h"
#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"

namespace zerrow {

class Label;

// The bottom game's two batteries for the current bet: footprints ("pisadas") and fingerprints
// ("huellas"), each with the prize that it pays when full.
class BatteriesManager final : public Component {
 public:
  Lamps _pisadasImgs;
  Lamps _huellasImgs;
  Label* _pisadasPrize = nullptr;
  Label* _huellasPrize = nullptr;
  std::array<AudioClip, 1> _audioBatteries;  // a cell is added

  // The cells lit; 0 again as soon as a battery is full.
  int numPisadas = 0;
  int numHuellas = 0;

  // Lays both batteries out from the current result.
  void ActivarBateriasBet();
  // Lights the added cells of one battery, footprints before fingerprints. A full one stays lit.
  Routine ActivarBateria(int pisadasAdded, int huellasAdded);
  // Blinks a full battery for as long as its prize sounds.
  Routine EmptyBatteries(bool isPisada, Ref<AudioSource> aSourcePremio);
  // Darkens a battery from its last cell to its first.
  Routine EmptyBatteriesFin(bool isPisada);
  bool LastBatteryIsEnabled(bool isPisada) const;

 private:
  // By index in the list of bets.
  static constexpr std::array _pisadasPrizeValue{
      0, 0, 0, 0, 0, 0, 5000, 10000, 20000, 40000, 80000, 100000, 200000, 400000, 1000000};
  static constexpr std::array _huellasPrizeValue{
      0, 0, 0, 0, 0, 0, 7500, 15000, 30000, 60000, 120000, 150000, 300000, 600000, 1500000};

  const Lamps& Cells(bool isPisada) const { return isPisada ? _pisadasImgs : _huellasImgs; }

  int _numRepeticiones = 0;  // double blinks of an added cell
};

}  // namespace zerrow
