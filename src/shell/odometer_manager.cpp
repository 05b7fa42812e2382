/*
 * Animates numbers on labels: rolling one value, draining one label into another with flying
 * coins, or flying a copy of a label across the screen. The timed rolls restart a shared clock,
 * then take steps sized by the time really elapsed, so slow frames do not stretch them. That clock
 * lives in the manager's fields, so two timed rolls at once would disturb each other. Since steps
 * drop their fractions, the exact final value is written separately at the end.
 */
#include "shell/odometer_manager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/brelix.h"
#include "core/device_time.h"
#include "core/game_manager.h"
#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr float kBankDrainSeconds = 2;
constexpr float kCanvasUnitsPerMetre = 110;
constexpr float kCoinSpeed = 11 * kCanvasUnitsPerMetre;
constexpr float kCoinCyclesPerSecond = 20;

void Show(const Ref<Label>& label, int64_t value, bool shortForm) {
  if (!label) return;
  label->SetText(shortForm ? Brelix::IntToMinString(value, false)
                           : Brelix::IntToFormatString(value));
}

// The labels and the coins of one drain. However the drain ends, it leaves the origin empty, the
// destination on its final value and the coins stopped.
class Drain {
 public:
  Drain(Ref<Label> origin, Ref<Label> destiny, int64_t amount, int64_t destinyValue, bool shortForm)
      : _origin(std::move(origin)),
        _destiny(std::move(destiny)),
        _remaining(amount),
        _finalValue(destinyValue + amount),
        _shortForm(shortForm) {}
  // A copy's destructor would settle the labels and stop the coins while the drain is still
  // running.
  Drain(const Drain&) = delete;

  // Also runs when the routine holding the drain is destroyed midway, which is what keeps the
  // labels from stopping at a partial amount.
  ~Drain() {
    Settle();
    if (_coins) _coins->Stop();
  }

  void ThrowCoins(bool atTopBar) {
    // With either label gone `_coins` stays null, and the destructor has nothing to stop.
    if (!_origin || !_destiny) return;
    const MarqueeManager& marquee = MarqueeManager::instance();
    const Node& target = atTopBar ? *marquee.monedaMarqueePos : _destiny->node();
    const Vec2 from = _origin->node().worldPosition();
    const Vec2 path = target.worldPosition() - from;

    _coins = marquee.particleSys;
    _coins->node().SetWorldPosition(from);
    _coins->direction = AngleOf(path);
    _coins->startSpeed = kCoinSpeed;
    // The lifetime makes each coin vanish on arrival. A path of 605 units at 1210 per second gives
    // 0.5 seconds, and so 10 cycles.
    _coins->startLifetime = path.Length() / kCoinSpeed;
    _coins->cycleCount = std::ceil(_coins->startLifetime * kCoinCyclesPerSecond);
    _coins->Play();
  }

  // The two labels always add up to the final value. Draining 300 into 1000, a step of 100 shows
  // 200 and 1100; once less than 1 would remain, the origin is emptied and the destination shows
  // 1300.
  void Move(int64_t step) {
    if (_settled || _remaining - step < 1) return Settle();
    _remaining -= step;
    Show(_origin, _remaining, _shortForm);
    Show(_destiny, _finalValue - _remaining, _shortForm);
  }

 private:
  void Settle() {
    // Only the first call writes, so the destructor does not overwrite a label that has been
    // reused since the drain settled.
    if (std::exchange(_settled, true)) return;
    if (_origin) _origin->SetText("");
    Show(_destiny, _finalValue, _shortForm);
  }

  Ref<Label> _origin;
  Ref<Label> _destiny;
  Ref<ParticleSystem> _coins;
  int64_t _remaining;
  int64_t _finalValue;
  bool _shortForm;
  bool _settled = false;
};

}  // namespace

void OdometerManager::Awake() {
  Register();
  instance().CheckMainCamera();
}

void OdometerManager::CheckMainCamera() { _odometerCanvas->EnsureCamera(); }

// Rolls up or down. From 500 to 200 in 3 seconds the distance is 300 and the direction -1, so half
// a second in, the label shows about 450.
Routine OdometerManager::IndividualOdometer(Ref<Label> origin, int64_t initialValue,
                                            int64_t finalValue, float durationSeconds,
                                            bool formatToMinString, AudioClip coinsSound,
                                            bool soundEnabled) {
  CheckMainCamera();
  RestartClock();
  const int64_t distance = std::abs(finalValue - initialValue);
  const int direction = finalValue >= initialValue ? 1 : -1;
  // Leaving here also keeps the division below from dividing by zero.
  if (distance == 0) co_return Show(origin, finalValue, formatToMinString);

  const float waitTime = durationSeconds / static_cast<float>(distance);
  int64_t covered = 0;
  bool valueReached = false;
  while (!valueReached && !TimeIsUp(durationSeconds)) {
    const int64_t step = TakeStep(distance, durationSeconds);
    if (soundEnabled) TickSound(coinsSound);
    covered = std::min(covered + step, distance);
    valueReached = covered + step > distance;
    Show(origin, initialValue + direction * covered, formatToMinString);
    co_await WaitSeconds(waitTime);
  }
  // Dropped fractions or the time limit can leave the roll short of its target.
  Show(origin, finalValue, formatToMinString);
}

// Counts up by one per sound, each clip's length setting the pace: 3 to 5 shows 4, then 5. If the
// final value is not above the initial one, nothing is shown or played.
Routine OdometerManager::IndividualOdometerNSounds(Ref<Label> origin, int64_t initialValue,
                                                   int64_t finalValue, bool formatToMinString,
                                                   AudioClip coinsSound) {
  CheckMainCamera();
  for (int64_t value = initialValue + 1; value <= finalValue; ++value) {
    Show(origin, value, formatToMinString);
    const AudioClip clip = CoinSound(coinsSound);
    AudioManager::instance().PlayClip(clip);
    co_await WaitSeconds(clip.length());
  }
}

Routine OdometerManager::SharedOdometer(Ref<Label> origin, Ref<Label> destiny,
                                        bool destinyMonedaMarquee, int64_t originInitialValue,
                                        int64_t destinyInitialValue, float durationSeconds,
                                        bool formatToMinString, AudioClip coinsSound,
                                        bool soundEnabled) {
  CheckMainCamera();
  RestartClock();
  // Built before the check for an empty amount, so that even a drain of 0 clears the origin and
  // shows the destination's value.
  Drain drain(origin, destiny, originInitialValue, destinyInitialValue, formatToMinString);
  if (originInitialValue <= 0) co_return;
  const float waitTime = durationSeconds / static_cast<float>(originInitialValue);
  drain.ThrowCoins(destinyMonedaMarquee);
  // Runs for the full duration even if the amount is used up earlier; `Move` then changes nothing
  // more.
  while (!TimeIsUp(durationSeconds)) {
    drain.Move(TakeStep(originInitialValue, durationSeconds));
    if (soundEnabled) TickSound(coinsSound);
    co_await WaitSeconds(waitTime);
  }
}

// The label ends on the bank plus `amount`, so `gameStatus.bank` must not include the amount yet
// when this starts. The bank itself is not changed here.
Routine OdometerManager::DrainIntoBank(Ref<Label> origin, int64_t amount) {
  co_await SharedOdometer(origin, MarqueeManager::instance().bankText(), true, amount,
                          GameManager::instance().gameStatus.bank, kBankDrainSeconds);
}

Routine OdometerManager::MoveValue(Ref<Label> origin, Ref<Label> destiny, int64_t value,
                                   float moveTime, bool /*coinsSound*/) {
  CheckMainCamera();
  if (!origin || !destiny) co_return;
  const Ref<Label> copy = CreateFlyingCopy(*origin, *destiny, value);
  StartRoutine(TextSizeLerp(copy, destiny, moveTime));
  Node& flyer = copy->node();
  MoveWorld(flyer, destiny->node().worldPosition(), moveTime).OnComplete(flyer, [&flyer] {
    Destroy(flyer);
  });
  // The copy's reference empties when its node is destroyed, on arrival or earlier, so the wait
  // cannot outlast the copy.
  co_await WaitUntil([&copy] { return !copy; });
}

Label& OdometerManager::CreateFlyingCopy(const Label& origin, const Label& destiny, int64_t value) {
  const Vec2 originSize = origin.node().rect().size();
  const Vec2 destinySize = destiny.node().rect().size();
  // The box takes the wider label's whole size, and the margin below comes from the label with the
  // smaller left one, which leaves the text room at both ends.
  Node& node = _odometerCanvas->node().AddChild(
      "MovingTextValue", {}, originSize.x > destinySize.x ? originSize : destinySize);
  node.localScale = origin.node().localScale;
  node.SetWorldPosition(origin.node().worldPosition());

  auto& copy = node.Add<Label>();
  copy.SetText(Brelix::IntToFormatString(value));
  copy.SetStyle(origin.style());
  copy.fontSize = origin.fontSize;
  copy.alignment = origin.alignment;
  copy.margin = origin.margin.left <= destiny.margin.left ? origin.margin : destiny.margin;
  return copy;
}

// Each frame blends from the current size, not the first one, so the change speeds up. Sizes are
// cut to whole numbers, and reaching a `lerp` of 1 ends the loop even if the target size has a
// fraction. A `moveTime` of 0 jumps there in one frame.
Routine OdometerManager::TextSizeLerp(Ref<Label> origin, Ref<Label> destiny, float moveTime) {
  float lerp = 0;
  while (origin && destiny && origin->fontSize != destiny->fontSize && lerp < 1) {
    lerp = moveTime > 0 ? std::min(lerp + Time::Delta() / moveTime, 1.f) : 1;
    origin->fontSize = std::trunc(Lerp(origin->fontSize, destiny->fontSize, lerp));
    co_await NextFrame();
  }
}

// With all three stamps equal, the first step is close to 0 and the first tick waits a full
// `soundInterval`.
void OdometerManager::RestartClock() { _dT = _dTLastFrame = _dTLastAudio = DeviceNow(); }

bool OdometerManager::TimeIsUp(float durationSeconds) const {
  // A device clock that is set back must not hold a roll up.
  return SecondsSince(_dT) >= durationSeconds || DeviceNow() < _dTLastFrame;
}

// The part of `amount` that is due since the last step; the fraction is not carried over.
int64_t OdometerManager::TakeStep(int64_t amount, float durationSeconds) {
  // The exchange stores the new stamp while measuring from the old one. For 300 over 2 seconds,
  // 0.5 seconds yield 75, and 0.015 seconds yield 2 out of 2.25.
  const double elapsed = SecondsSince(std::exchange(_dTLastFrame, DeviceNow()));
  return static_cast<int64_t>(static_cast<double>(amount) * elapsed / durationSeconds);
}

AudioClip OdometerManager::CoinSound(AudioClip chosen) const {
  // An empty clip selects the default, which depends on where the camera is.
  return chosen ? chosen : _coinSounds[GameManager::instance().gameStatus.cameraIsDown ? 0 : 1];
}

void OdometerManager::TickSound(AudioClip chosen) {
  // Steps can come far more often than sounds should, so ticks inside the interval are skipped.
  if (SecondsSince(_dTLastAudio) < soundInterval) return;
  AudioManager::instance().PlayClip(CoinSound(chosen));
  _dTLastAudio = DeviceNow();
}

}  // namespace zerrow
