/*
 * Checks how the audio manager hands out its sources to loops and single sounds, and how text
 * presets overwrite what a label had before. The channel that a loop returns is an index into the
 * manager's list of sources.
 */
#include "scenes/theme.h"
#include "shell/tmp_manager.h"
#include "tests/shell/shell_test.h"

namespace zerrow {
namespace {

using AudioPoolTest = ShellTest;
using TextPresetTest = ShellTest;

TEST_F(AudioPoolTest, GrowsWhenBusyReusesWhatIsIdleAndIsTrimmedByARestart) {
  game.Step();
  const AudioClip clip = AudioClip::Load("shell/coin");
  for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(audio().PlayClipInLoop(clip), channel);
  const Ref<AudioSource> fifth = audio().PlayClip(clip);
  audio().StopClipLoop(4);
  // This sound is no loop, so stopping a loop must leave it playing.
  EXPECT_TRUE(fifth->isPlaying());

  audio().StopClipLoop(1);
  const Ref<AudioSource> reused = audio().PlayClip(clip);
  EXPECT_EQ(reused.get(), audio().audioSources()[1]);
  game.Wait(0.5);
  // The source was looping before its reuse; had it kept that setting, it would still be playing.
  EXPECT_FALSE(reused->isPlaying());

  audio().RestartAudioManager();
  game.Step();
  EXPECT_EQ(audio().audioSources().size(), 3u);
  EXPECT_FALSE(fifth);
  // Only channels 0 to 2 are left, so this one is just past the end and must do no harm.
  audio().StopClipLoop(3);
}

TEST_F(AudioPoolTest, AMutedLoopNeitherPlaysNorMakesTheNextSoundLoop) {
  game.Step();
  const AudioClip clip = AudioClip::Load("shell/coin");
  audio().isMute = true;
  // Even when muted, the call has to return a channel that can be used as an index.
  EXPECT_FALSE(audio().audioSources()[audio().PlayClipInLoop(clip)]->isPlaying());
  audio().isMute = false;
  const Ref<AudioSource> source = audio().PlayClip(clip);
  game.Wait(0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(TextPresetTest, AnUnsetColourMeansWhiteUnderTheGradient) {
  GoHome();
  const TMP_Manager& presets = *TMP_Manager::GetInstance();
  Label& label = theme::Text(Scenes::ActiveRoot(), "Sample", "", {}, {}, 40, theme::kInkText);
  presets.UpdateFont(label, TMP_Manager::FONT_TYPES::MISSION_PRIZE_ON);
  EXPECT_EQ(label.color, kWhite);
  EXPECT_TRUE(label.gradient);
  presets.UpdateFont(label, TMP_Manager::FONT_TYPES::MISSION_TIMER_OFF);
  EXPECT_EQ(label.color, presets._timerOffColor);
  // The second preset must also clear the gradient that the first one switched on.
  EXPECT_FALSE(label.gradient);
}

}  // namespace
}  // namespace zerrow
