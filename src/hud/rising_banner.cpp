/*
 * Plays a warning as one sequence: the label rises while fading in, then moves on up while fading
 * out.
 */
#include "hud/rising_banner.h"

#include "platform/ui/label.h"

namespace zerrow {
namespace {

constexpr float kStartY = -1000;
constexpr float kReadY = -588;
constexpr float kGoneY = -430;
constexpr float kRiseSeconds = 0.7f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

Tween ShowRisingBanner(Label& label, std::string text) {
  Node& banner = label.node();
  // A rise still under way would otherwise compete with the new one for the same label.
  KillTweens(banner);
  label.SetText(std::move(text));
  label.color.a = 0;
  banner.localPosition = {0, kStartY};

  Sequence rise(banner);
  rise.Append(MoveLocalY(banner, kReadY, kRiseSeconds).Ease(Ease::OutExpo))
      .Join(Fade(label, 1, kFadeSeconds))
      .Append(MoveLocalY(banner, kGoneY, kFadeSeconds).Ease(Ease::InExpo))
      .Join(Fade(label, 0, kFadeSeconds));
  return static_cast<const Tween&>(rise);
}

}  // namespace zerrow
