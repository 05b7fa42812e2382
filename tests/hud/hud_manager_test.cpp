/*
 * Plays the slot scene by touch against a backend that the tests control, and compares what the
 * HUD shows with the game's state and the backend's balances. Every test goes through EnterSlot
 * before it touches a control. From there it spins a named outcome or starts a HUD routine itself,
 * then waits on flags that the routines raise and lower, such as bonosIsActive and advanceAnimEnd.
 */
#include "hud/big_win_manager.h"
#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"
#include "tests/hud/hud_test.h"

namespace zerrow {
namespace {

// Hidden notes are left out, so the size of the result is the number of notes on show. The order
// is that of _advanceImgs.
std::vector<float> NotePlaces(const HUDManager& hud) {
  std::vector<float> places;
  for (const Image* note : hud._advanceImgs) {
    if (note->node().activeInHierarchy()) places.push_back(note->node().localPosition.x);
  }
  return places;
}

// One-shot sounds end by themselves and don't count. A loop has to be stopped by someone, so one
// that still plays after a play was forgotten.
bool AnyLoopPlays() {
  return std::ranges::any_of(AudioManager::instance().audioSources(), [](AudioSource* source) {
    return source->loop && source->isPlaying();
  });
}

TEST_F(HudTest, PlayActsOnTouchDownAndOnlyWhileInteractable) {
  EnterSlot();
  marquee().SetButtonsInteractables(false);
  game.Tap("Play");
  game.Wait(0.5);
  EXPECT_EQ(bankText(), "100.000");

  marquee().SetButtonsInteractables(true);
  // There is no release here: the bet of 1,000 must leave the bank on the touch itself, 100.000 to
  // 99.000.
  game.Down(*game.Locate("Play"));
  EXPECT_EQ(bankText(), "99.000");
}

TEST_F(HudTest, TheSwitchesStartAsTheBonosAllow) {
  for (const int bonos : {0, 1, 2}) {
    backend().SetBonos(bonos);
    game.Restart();
    EnterSlot();
    // With 0 bonos neither switch can be used, with 1 just this one, and with 2 both.
    EXPECT_EQ(hud().changeGameBtn->interactable, bonos >= 1);
    EXPECT_EQ(hud().changeGameTopBtn->interactable, bonos >= 2);
  }
}

TEST_F(HudTest, WonBonosAreCountedAndFlownToTheCounter) {
  EnterSlot();
  Spin("bonos");
  Await("the count", [] { return hud().bonosIsActive; });
  const double start = Time::Now();
  // At this point the panel has counted the win to its end, but the flight has not reached the
  // counter, which still shows the 0 from before.
  game.Wait(1.2);
  EXPECT_EQ(game.Text("BottomBonos/Panel/Won"), std::to_string(backend().Bonos()));
  EXPECT_EQ(game.Text("BonosCounter/Bonos"), "0");
  Await("its end", [] { return !hud().bonosIsActive; });
  EXPECT_NEAR(Time::Now() - start, 2.8, 0.2);
  ExpectPlayEndsLevelWithServer();
}

// The play state's own test of the same case has no counter to read.
TEST_F(HudTest, TheCounterShowsBonosBeyondThirtyTwoBitsAtStartAndAfterAPlay) {
  // This is 4,294,967,301. Cut to 32 bits anywhere on the way it would become 5, which the text
  // below would reveal.
  constexpr std::int64_t kBonos = (std::int64_t{1} << 32) + 5;
  backend().SetBonos(kBonos);
  game.Restart();
  EnterSlot();
  EXPECT_EQ(state().bonos, kBonos);
  EXPECT_EQ(game.Text("BonosCounter/Bonos"), "4.294.967.301");

  Spin("nothing");
  ExpectPlayEndsLevelWithServer();
  EXPECT_EQ(state().bonos, kBonos);
  EXPECT_EQ(game.Text("BonosCounter/Bonos"), "4.294.967.301");
}

TEST_F(HudTest, HoldKeysFollowTheHoldsUntilTheyAreSent) {
  const auto expectKeysMatch = [] {
    for (int reel = 0; reel < 3; ++reel) {
      const bool held = state().selectedRetentions[reel] == 1;
      EXPECT_EQ(hud().HoldButtons()[reel]->IsToggled(), held) << reel;
      EXPECT_EQ(hud().HoldMarkers()[reel]->enabled(), held) << reel;
    }
  };
  EnterSlot();
  Spin("holds");
  // Hold1 and Hold2 come twice, so that a second press on the same key is compared with the state
  // too.
  for (const char* key : {"Hold1", "Hold2", "Hold3", "Hold1", "Hold2"}) {
    Press(key);
    expectKeysMatch();
  }
  Press("Play");
  // The holds have gone out with the play, so a late touch must not set key, marker and state
  // apart.
  game.Tap("Hold3");
  expectKeysMatch();
}

TEST_F(HudTest, AnyCountOfNudgesIsShownAndCanBeUsedUp) {
  const std::vector<float> four{-213.8f, -80.9f, 86.5f, 218.1f};
  // Each count goes with the x places of its notes. Two notes have places of their own, six are
  // shown as four, and zero or a negative count shows none.
  const std::pair<int, std::vector<float>> cases[] = {
      {2, {-78.3f, 54.6f}}, {6, four}, {0, {}}, {-3, {}}};
  EnterSlot();
  Spin("nudges");
  for (const auto& [count, places] : cases) {
    SCOPED_TRACE(count);
    AwaitOffer("EndNudges");
    hud().ActivaNormalHUD();
    hud().DisableEndAdvancesButton();
    // The count is replaced before the routine starts, because the routine lays out the notes from
    // it.
    state().slotPlayResult.gameStatus.advances->totalAdvances = count;
    hud().StartRoutine(hud().ActivaAdvancesHUD());
    // The flag must already be down when StartRoutine returns. Left up from the round before, it
    // would end the wait below at once.
    EXPECT_FALSE(hud().advanceAnimEnd);
    Await("the notes", [] { return hud().advanceAnimEnd; });
    EXPECT_EQ(NotePlaces(hud()), places);

    // Goes one step past the last note: a count of 2 gives 1, 0 and -1. Counts of 0 and -3 still
    // get one step, to -1 and -4, and must stay at no notes.
    for (int left = count - 1; left >= std::min(count - 1, -1); --left) {
      // Lowered by hand, so that the check shows the call itself raises it again before it
      // returns.
      hud().advanceAnimEnd = false;
      hud().DesactivaAdvanceNum();
      EXPECT_TRUE(hud().advanceAnimEnd);
      EXPECT_EQ(std::ssize(NotePlaces(hud())), std::clamp(left, 0, 4));
    }
  }
  Press("EndNudges");
  ExpectPlayEndsLevelWithServer();
  EXPECT_FALSE(AnyLoopPlays());
}

TEST_F(HudTest, AutoNudgeIsRememberedAndItsCooldownCanBeCancelled) {
  EnterSlot();
  Press("AutoNudge");
  game.Restart();
  EnterSlot();
  // The setting outlived the restart: the strip stands at its "on" place and the "off" picture is
  // fully transparent.
  EXPECT_EQ(hud()._autoAdvancesTiraOnImg->node().localPosition.x, 15.7f);
  EXPECT_EQ(hud()._autoAdvancesTiraOffImg->color.a, 0);

  Spin("nudges");
  Await("the cooldown", [] { return hud().autoAdvancesCoolingTime; });
  EXPECT_FALSE(game.Control("EndNudges"));
  game.Wait(1);
  // One second into the cooldown the touch turns the setting off. After three more seconds no
  // nudge has been posted, and the player can end the nudges by hand.
  game.Tap("AutoNudge");
  game.Wait(3);
  EXPECT_EQ(preferences().GetInt("autoAdvancesIsToggled", -1), 0);
  EXPECT_TRUE(game.http().Logged("/playadvances").empty());
  EXPECT_TRUE(game.Control("EndNudges"));
}

TEST_F(HudTest, EachBigWinCountsItsRewardCoversTheControlsAndLeaves) {
  EnterSlot();
  auto& bigWin = InScene<BigWinManager>();
  // A reward of 0 has nothing to count up, so its overlay is over sooner, but it must still come,
  // cover the controls and leave.
  for (const auto& [reward, seconds] : {std::pair{75'000, 9.2}, {0, 5.5}}) {
    const double start = Time::Now();
    const RoutineHandle show = bigWin.StartRoutine(bigWin.StartBigWinAnimation(reward));
    game.Wait(0.9);
    EXPECT_EQ(game.Text("Reward"), "0");
    EXPECT_EQ(bigWin._bigWinTitle->localPosition.y, 1420);
    EXPECT_FALSE(game.Control("Play"));
    // 4.3 s after the start the title has come down from 1420 to 425.
    game.Wait(3.4);
    EXPECT_EQ(bigWin._bigWinTitle->localPosition.y, 425);
    Await("the overlay's end", [&] { return !show.IsRunning(); });
    EXPECT_NEAR(Time::Now() - start, seconds, 0.15);
    EXPECT_EQ(bigWin._rewardText->text(), Brelix::IntToFormatString(reward));
    EXPECT_TRUE(game.Control("Play"));
  }
}

}  // namespace
}  // namespace zerrow
