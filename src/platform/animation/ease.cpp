/*
 * Turns linear progress into eased progress. Only the "in" form of each curve is written out;
 * Evaluate picks the curve and derives the "out" and "in-out" forms by mirroring it.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <numbers>

namespace zerrow {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The order must match that of the eases, because Evaluate casts a number to this type.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas with ever higher low points. The steepness is 2.75 squared, so neighbouring arcs
// meet at exactly 1.
float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f;
  const auto arc = [t](float centre, float floor) {
    const float offset = t - centre / 2.75f;
    return kSteepness * offset * offset + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float In(Curve curve, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (curve) {
    case Curve::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Quart:
      return t * t * t * t;
    case Curve::Quint:
      return t * t * t * t * t;
    case Curve::Expo:
      return std::exp2(10 * t - 10);
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Back:
      // Dips below 0 before rising: at 0.5 it gives about -0.088.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::Elastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Curve::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins both ends, which a curve may miss: Expo at 0 would give 2^-10.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // After Linear the eases come in threes: in, out and in-out of one curve.
  const int index = static_cast<int>(ease) - 1;
  // Index 4 gives 4 / 3 = 1, Quad, with remainder 1, the "out" form.
  const auto curve = static_cast<Curve>(index / 3);
  if (index % 3 == 0) return In(curve, t);
  if (index % 3 == 1) return 1 - In(curve, 1 - t);
  // Each half runs the curve at double speed and half height: Quad gives 0.125 at 0.25 and 0.875
  // at 0.75.
  return t < 0.5f ? In(curve, 2 * t) / 2 : 1 - In(curve, 2 - 2 * t) / 2;
}

}  // namespace zerrow
