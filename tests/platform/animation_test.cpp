/*
 * Checks the easing curves, tweens, sequences and the animator by advancing the test's runtime and
 * reading the node's values. The fixture gives each test a fresh node on the canvas and a counter
 * for callbacks. Expected values are worked out from elapsed time, and extra waits after an
 * animation's end make sure that nothing fires or moves again.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

class AnimationTest : public RuntimeTest {
 protected:
  Node& node = canvas.AddChild("Moving");
  int completions = 0;
};

TEST(EaseTest, MatchesTheStandardCurves) {
  // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at 0.5 is 2 to the power of -5
  // = 0.03125. OutBack and OutElastic go past 1 on their way, so results must not be clamped.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::OutCirc, 0.5f, 0.866f},
      {Ease::OutBack, 0.5f, 1.0877f},    {Ease::OutElastic, 0.2f, 1.125f},
      {Ease::OutBounce, 0.5f, 0.7656f},  {Ease::InOutCubic, 0.75f, 0.9375f}};
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << static_cast<int>(ease);
  }
}

TEST_F(AnimationTest, ATweenEasesOutAndCompletesOnceOnItsTarget) {
  MoveLocalY(node, 100, 0.5f).OnComplete(node, [&] { ++completions; });
  Wait(0.25);
  // Half the time gives 75 of 100, which is OutQuad, the curve used when none is chosen.
  EXPECT_NEAR(node.localPosition.y, 75, 0.01);
  Wait(0.25);
  EXPECT_EQ(node.localPosition.y, 100);
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, ATweenThatIsKilledOrLosesItsTargetOrListenerNeverCallsBack) {
  Node& dying = canvas.AddChild("Dying");
  const auto count = [&] { ++completions; };
  // Three ways to end early: this tween loses its target, the next one its listener, and the last
  // is killed. The last had covered half of its linear way, so its node stays at 50.
  const Tween orphan = Scale(dying, 2, 1).OnComplete(node, count);
  MoveLocalX(canvas.AddChild("Other"), 10, 1).OnComplete(dying, count);
  MoveLocalX(node, 100, 1).Ease(Ease::Linear).OnComplete(node, count);
  Wait(0.5);
  Destroy(dying);
  KillTweens(node);
  Step();
  EXPECT_FALSE(orphan.IsPlaying());
  Wait(1);
  EXPECT_NEAR(node.localPosition.x, 50, 0.01);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(runtime.tweens().size(), 0u);
}

TEST_F(AnimationTest, ASequenceStartsEachTweenFromWhereTheLastOneEnded) {
  Sequence sequence(node);
  sequence.Append(MoveLocalX(node, 100, 0.5f))
      .Join(Rotate(node, 90, 0.25f))
      .AppendInterval(0.5f)
      .Append(MoveLocalX(node, 50, 1).Ease(Ease::Linear));
  // The first move ends at 0.5 and the pause at 1.0. The second move then runs from 100 to 50, so
  // it is at 75 after 1.5 seconds and done after 2. The rotation runs beside the first move and
  // adds no time.
  Wait(0.75);
  EXPECT_EQ(node.localPosition.x, 100);
  EXPECT_EQ(node.rotation, 90);
  Wait(0.75);
  EXPECT_NEAR(node.localPosition.x, 75, 0.01);
  Wait(0.5);
  EXPECT_EQ(node.localPosition.x, 50);
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(AnimationTest, AShakeEndsWhereItBegan) {
  node.localPosition = {5, 7};
  ShakePosition(node, 0.5f, 20, 20);
  Step(3);
  // Without this check, a shake that never moved the node would pass as well.
  EXPECT_GT((node.localPosition - Vec2{5, 7}).Length(), 10);
  Wait(0.5);
  EXPECT_EQ(node.localPosition, (Vec2{5, 7}));
}

TEST_F(AnimationTest, AWorldMoveSeesThroughItsParents) {
  node.localPosition = {100, 50};
  node.SetScale(2);
  node.rotation = 90;
  Node& child = node.AddChild("Child");
  // Undoes the parent step by step: (100, 250) less its position is (0, 200), turned back by 90
  // degrees (200, 0), and halved for the scale (100, 0).
  MoveWorld(child, {100, 250}, 0.1f);
  Wait(0.1);
  EXPECT_NEAR(child.localPosition.x, 100, 0.01);
  EXPECT_NEAR(child.localPosition.y, 0, 0.01);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersAndRaisesEachEventOnce) {
  auto& animator = node.Add<Animator>();
  animator.AddState("Open", 0.5f)
      .AnimateTo(node.opacity, 0)
      .OnEnd([&] { ++completions; })
      .Then("Spin");
  animator.AddState("Spin", 1).Animate(node.rotation, 0, 360, {.ease = Ease::Linear}).Loop();
  animator.AddState("Shut", 0.5f).AnimateTo(node.opacity, 1);
  animator.OnBool("Locked", true, "Shut");

  animator.SetTrigger("Open");
  Wait(2);
  EXPECT_EQ(node.opacity, 0);
  EXPECT_EQ(completions, 1);
  // Open takes 0.5 of the 2 seconds, which leaves one and a half turns of Spin and so 180 degrees.
  // The tolerance of 7 degrees is about 0.02 seconds of turning.
  EXPECT_NEAR(node.rotation, 180, 7);

  animator.SetBool("Locked", true);
  // The parameter is set but no frame has run yet. A disabled animator must not move on, and once
  // enabled again it must still act on the stored value.
  animator.SetEnabled(false);
  Wait(1);
  EXPECT_EQ(node.opacity, 0);
  animator.SetEnabled(true);
  Wait(1);
  EXPECT_EQ(node.opacity, 1);
}

}  // namespace
}  // namespace zerrow
