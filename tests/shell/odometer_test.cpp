/*
 * Checks the routines that roll, drain and fly numbers between labels. Each test starts a routine
 * on the hub and keeps its handle, which turns false when the routine has ended. Finish runs the
 * game until then, with an optional check in every frame, and ValueOf reads the shown number back
 * from a label. The fixture's two labels differ in place and size, which the flying copy relies
 * on.
 */
#include "core/brelix.h"
#include "scenes/theme.h"
#include "tests/shell/shell_test.h"

namespace zerrow {
namespace {

class OdometerTest : public ShellTest {
 protected:
  void SetUp() override {
    GoHome();
    Settle();
    Node& layer = theme::Layer(Scenes::ActiveRoot(), "Numbers");
    first = &theme::Text(layer, "First", "?", {-200, -300}, {300, 80}, 80);
    second = &theme::Text(layer, "Second", "?", {200, 300}, {300, 80}, 40);
  }

  static RoutineHandle Start(Routine routine) { return hub().StartRoutine(std::move(routine)); }

  // Drops the dots between thousands, so "1.500" gives 1500, and takes an emptied label as 0. Not
  // for the short form: "2K" would read as 2.
  static int64_t ValueOf(const Label& label) {
    std::string digits = label.text();
    std::erase(digits, '.');
    return digits.empty() ? 0 : std::stoll(digits);
  }

  // The seconds until it has ended, checking something in every frame.
  double Finish(
      RoutineHandle run, const std::function<void()>& check = [] {}) {
    // Counted in frames, not by the clock, so the result does not depend on the machine's speed.
    const uint64_t start = game.frames();
    Await("the roll", [&] {
      // Runs before the handle is tested, so the last frame is checked as well.
      check();
      return !run;
    });
    return static_cast<double>(game.frames() - start) / HeadlessGame::kFramesPerSecond;
  }

  Label* first = nullptr;
  Label* second = nullptr;
};

TEST_F(OdometerTest, RollsStayInRangeAndEndOnTime) {
  const struct {
    // A way up, a way down, a range with fewer values than frames, one with nothing to roll, which
    // must take no time, and one beyond 32 bits.
    int64_t from, to;
    double seconds;
  } kCases[] = {{0, 1000, 2}, {9000, 500, 2}, {3, 5, 2}, {7, 7, 0}, {0, 5'000'000'000, 2}};
  for (const auto& roll : kCases) {
    SCOPED_TRACE(roll.to);
    int64_t last = roll.from;
    const double took =
        Finish(Start(odometer().IndividualOdometer(first, roll.from, roll.to, 2)), [&] {
          const int64_t shown = ValueOf(*first);
          // Each value must lie between the one before and the target, in either direction. Once
          // 4000 is shown on the way from 9000 to 500, only 4000 down to 500 is allowed, so the
          // roll can neither turn back nor overshoot.
          EXPECT_TRUE(shown >= std::min(last, roll.to) && shown <= std::max(last, roll.to))
              << shown;
          last = shown;
        });
    EXPECT_NEAR(took, roll.seconds, 0.06);
    EXPECT_EQ(ValueOf(*first), roll.to);
  }
}

TEST_F(OdometerTest, ADrainKeepsTheSumAndPassesThirtyTwoBits) {
  // Adding 50,000 gives 2,147,533,000, past the 32-bit limit of 2,147,483,647. What leaves the
  // label must reach the bank in the same frame, or the sum below breaks.
  state().bank = 2'147'483'000;
  const RoutineHandle drain = Start(odometer().DrainIntoBank(first, 50'000));
  EXPECT_TRUE(marquee().particleSys->isEmitting());
  const double took = Finish(
      drain, [&] { EXPECT_EQ(ValueOf(*first) + ValueOf(marquee().bankText()), 2'147'533'000); });
  EXPECT_NEAR(took, 2, 0.05);
  EXPECT_EQ(first->text(), "");
  EXPECT_EQ(bankText(), "2.147.533.000");
  EXPECT_FALSE(marquee().particleSys->isEmitting());

  // No frame passes here: the handle is already false when Start returns, and the label holds its
  // final value.
  EXPECT_FALSE(Start(odometer().SharedOdometer(first, second, false, 0, 70, 2)));
  EXPECT_EQ(second->text(), "70");
}

TEST_F(OdometerTest, OverlappingRollsAllEndOnTheirValues) {
  const RoutineHandle drain = Start(odometer().DrainIntoBank(first, 12'345));
  game.Wait(0.7);
  // This roll starts and ends inside the two seconds of the drain, so neither may disturb the
  // other.
  Finish(Start(odometer().IndividualOdometer(second, 0, 2500, 0.5f, true)));
  Finish(drain);
  EXPECT_EQ(second->text(), "2K");
  // A drain changes only what is shown. state().bank stays as it was, so the drained amount is
  // added here.
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(state().bank + 12'345));
}

TEST_F(OdometerTest, ADrainEndsWellWhenItsLabelOrItsCallerGoes) {
  const RoutineHandle stopped = Start(odometer().DrainIntoBank(first, 500));
  game.Wait(0.5);
  stopped.Stop();
  // One step after the stop, the bank must show the full sum and the particles must have ended,
  // though the drain was only 0.5 seconds in.
  game.Step();
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(state().bank + 500));
  EXPECT_FALSE(marquee().particleSys->isEmitting());

  const RoutineHandle orphaned = Start(odometer().DrainIntoBank(second, 900));
  Destroy(second->node());
  Finish(orphaned);
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(state().bank + 900));
}

TEST_F(OdometerTest, CountsOneUnitPerSound) {
  const AudioClip clip = AudioClip::Load("shell/toggle");
  const double took = Finish(Start(odometer().IndividualOdometerNSounds(first, 2, 6, false, clip)));
  // From 2 to 6 is four units, each lasting as long as the clip.
  EXPECT_NEAR(took, 4 * clip.length(), 0.08);
  EXPECT_EQ(first->text(), "6");
}

TEST_F(OdometerTest, AFlyingCopyTakesTheDestinationsPlaceAndSizeAndGoes) {
  const RoutineHandle flight = Start(odometer().MoveValue(first, second, 1500, 0.5f));
  const Ref<Label> copy = odometer().node().GetInChildren<Label>();
  EXPECT_EQ(copy->text(), "1.500");
  game.Wait(0.46);
  EXPECT_EQ(copy->fontSize, 40);
  // The labels are about 721 apart. At a steady pace the copy would still be some 58 away after
  // 0.46 of 0.5 seconds, so it has to slow down towards its end.
  EXPECT_LT((copy->node().worldPosition() - second->node().worldPosition()).Length(), 10);
  Finish(flight);
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace zerrow
