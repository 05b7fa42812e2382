#pragma once

#include <cstdint>

#include "platform/runtime/audio_source.h"
#include "platform/runtime/single_instance.h"
#include "platform/services/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace zerrow {

// Animates numbers on labels; it never changes a balance. Its routines are awaited or started by
// the caller and die with it. A label may be destroyed in mid-roll.
//
// An empty `coinsSound` means the coin sound of the game in view. Rolls that overlap share one
// clock, so a new one prolongs the others; each still ends on its final value.
class OdometerManager final : public SingleInstance<OdometerManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/OdometerManager";

  Canvas* _odometerCanvas = nullptr;
  AudioClip _coinSounds[2];  // bottom game, top games
  // Spare: every sound goes through the audio pool.
  AudioSource* _aSource = nullptr;
  AudioSource* _aSource2 = nullptr;
  double soundInterval = 0.1;

  // Rolls `origin` up or down to `finalValue`.
  Routine IndividualOdometer(Ref<Label> origin, int64_t initialValue, int64_t finalValue,
                             float durationSeconds, bool formatToMinString = false,
                             AudioClip coinsSound = {}, bool soundEnabled = true);
  // Counts up one at a time, with a whole sound for each step.
  Routine IndividualOdometerNSounds(Ref<Label> origin, int64_t initialValue, int64_t finalValue,
                                    bool formatToMinString = false, AudioClip coinsSound = {});
  // Drains `origin` into `destiny` while coins fly to it, or to the top bar's coin ("moneda") when
  // `destinyMonedaMarquee`. A drain that is cut short jumps to its end.
  Routine SharedOdometer(Ref<Label> origin, Ref<Label> destiny, bool destinyMonedaMarquee,
                         int64_t originInitialValue, int64_t destinyInitialValue,
                         float durationSeconds, bool formatToMinString = false,
                         AudioClip coinsSound = {}, bool soundEnabled = true);
  // The usual `SharedOdometer`: two seconds into the top bar, starting from the present bank.
  Routine DrainIntoBank(Ref<Label> origin, int64_t amount);

  // Flies a copy of `value`, dressed like `origin`, to `destiny`. It makes no sound either way.
  Routine MoveValue(Ref<Label> origin, Ref<Label> destiny, int64_t value, float moveTime,
                    bool coinsSound = false);
  Routine TextSizeLerp(Ref<Label> origin, Ref<Label> destiny, float moveTime);

  void CheckMainCamera();

 private:
  void Awake() override;
  void RestartClock();
  bool TimeIsUp(float durationSeconds) const;
  int64_t TakeStep(int64_t amount, float durationSeconds);
  AudioClip CoinSound(AudioClip chosen) const;
  void TickSound(AudioClip chosen);
  Label& CreateFlyingCopy(const Label& origin, const Label& destiny, int64_t value);

  DateTime _dT;
  DateTime _dTLastFrame;
  DateTime _dTLastAudio;
};

}  // namespace zerrow
