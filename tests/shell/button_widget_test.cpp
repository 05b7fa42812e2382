/*
 * Checks how the shell's button widgets look, scale and report touches over time. Make builds a
 * widget whose sprites differ only in their names, so look() can tell by name which one is shown,
 * and its listeners count presses and releases in the fixture. The tests then alternate touches
 * with waits long enough for blinks and scaling to run.
 */
#include "scenes/widgets.h"
#include "shell/button_bright_one_press.h"
#include "shell/button_toggle.h"
#include "shell/play_btn.h"
#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

class ButtonWidgetTest : public RuntimeTest {
 protected:
  static Sprite Look(std::string name) { return Sprite::Blank({200, 200}).Named(std::move(name)); }

  template <class Widget>
  Widget& Make() {
    auto& widget = theme::SpriteWidget<Widget>(canvas, "Widget", Look("normal"), {});
    widget.blink = Look("blink");
    widget.press = Look("press");
    widget.onPressed.AddListener(widget, [this] { ++presses; });
    widget.onReleased.AddListener(widget, [this] { ++releases; });
    return widget;
  }

  std::string look() const { return canvas.GetInChildren<Image>()->sprite.name(); }

  int presses = 0;
  int releases = 0;
};

TEST_F(ButtonWidgetTest, BlinksWhileItWaitsAndReportsTouchesEvenWhenInactive) {
  auto& widget = Make<ButtonPressed>();
  Wait(0.6);
  EXPECT_EQ(look(), "blink");
  Down({});
  Wait(1);
  // A whole second of holding shows that blinking does not replace the press look.
  EXPECT_EQ(look(), "press");
  Up();
  EXPECT_EQ(look(), "normal");
  EXPECT_TRUE(widget.isActive());

  widget.SetButtonActive(false);
  Down({});
  EXPECT_EQ(look(), "normal");
  Up();
  // The touch on the inactive widget is counted too, though its look never changed.
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(widget.isActive());
}

TEST_F(ButtonWidgetTest, AOnePressWidgetStaysShrunkAndSilentUntilRearmed) {
  auto& widget = Make<ButtonOnePressWaitAction>();
  widget.scaleOnclick = true;
  widget.disabledScaleSize = 0.5f;
  Tap({});
  Wait(0.5);
  Tap({});
  // The second tap came before rearming, so it must not be counted.
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(widget.node().localScale.x, 0.5f);

  // Rearmed in mid-shrink, it must still end at full size.
  widget.SetButtonActive(true);
  Tap({});
  // No time passes between the tap and this call, so the shrink has barely begun. If it ran on,
  // the widget would end at 0.5 instead of 1.
  widget.SetButtonActive(true);
  Wait(0.5);
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(widget.node().localScale.x, 1);
}

TEST_F(ButtonWidgetTest, ThePlayButtonLooksHeldThenLockedWhenItsPressStartsAPlay) {
  auto& play = Make<PlayBtn>();
  play.SetSprites(Look("play"), Look("locked"), Look("held"));
  Step();
  Down({});
  // Locked while the finger is still down: the held look must stay until the release, and only
  // then give way to the locked one.
  play.SetInteractable(false);
  EXPECT_EQ(look(), "held");
  Up();
  // Long enough for a waiting widget to blink, which a locked one must not do.
  Wait(0.6);
  EXPECT_EQ(look(), "locked");
  play.SetInteractable(true);
  EXPECT_EQ(look(), "play");
}

TEST_F(ButtonWidgetTest, AToggleHoldsItsBlinkLook) {
  auto& toggle = Make<ButtonToggle>();
  Tap({});
  Wait(0.6);
  EXPECT_TRUE(toggle.IsToggled());
  EXPECT_EQ(look(), "blink");
  toggle.SetUnpressedAnim();
  EXPECT_EQ(look(), "normal");
  // Sets the pressed state from code, so the next tap has to turn it off.
  toggle.SetPressedNoAnim(true);
  Tap({});
  EXPECT_FALSE(toggle.IsToggled());
}

TEST_F(ButtonWidgetTest, ABrightWidgetSweepsAndPulsesUntilItIsToldToStop) {
  auto& bright = Make<ButtonBrightOnePress>();
  bright._brightTrans = &bright.node().AddChild("Highlight", {}, {40, 200});
  bright.AnimateButton = true;
  bright._buttonAction.AddListener(bright, [&bright] { bright.AnimateButton = false; });
  Wait(0.25);
  // 120 is half of the widget's 200 plus half of the highlight's 40, the point where the highlight
  // has just left the widget. It rests at the same distance on the other side, -120.
  EXPECT_EQ(bright._brightTrans->localPosition.x, 120);
  EXPECT_GT(bright.node().localScale.x, 1.05f);

  Down({});
  // The press clears AnimateButton through the action; this wait lets a running sweep and pulse
  // end before the resting values are checked.
  Wait(3.3);
  EXPECT_EQ(bright._brightTrans->localPosition.x, -120);
  EXPECT_EQ(bright.node().localScale.x, 1);
}

}  // namespace
}  // namespace zerrow
