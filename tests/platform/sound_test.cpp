/*
 * Checks sound from two ends: the text table that is parsed and turned into 16-bit samples, and
 * the source that plays a clip. The table tests call the parser and synthesiser directly, while
 * the last test lets a runtime's time pass.
 */
#include "platform/runtime/sound.h"

#include <gmock/gmock.h>

#include "platform/runtime/assets.h"
#include "platform/runtime/audio_source.h"
#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

TEST(SoundTest, ASoundLastsAsLongAsItsLongestVoiceAndHasItsPitch) {
  const SoundTable table = ParseSoundTable(
      "tune\n  noise vol=0 C4\n  sine at=0.5 step=0.25 repeat=2 A4*3 -  # a comment\n");
  const Sound& tune = table.at("tune");
  // The sine voice starts at 0.5 and plays four steps of 0.25 twice: 0.5 + 2 * 4 * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(tune.seconds, 2.5f);

  const std::vector<int16_t> samples = Synthesise(tune);
  int cycles = 0;
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  // Only the three A4 steps sound: 2 * 3 * 0.25 = 1.5 seconds at 440 Hz, about 660 cycles. The
  // noise at volume 0 must add none.
  EXPECT_NEAR(cycles, 440 * 1.5, 3);
}

TEST(SoundTest, AMistakeInTheTableNamesItsLine) {
  for (const char* text :
       {"a\n  sine H4", "a\n  horn C4", "a\n  sine loud=1 C4", "a\na", "\n sine"}) {
    EXPECT_THAT([&] { ParseSoundTable(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")));
  }
}

TEST(SoundTest, EverySoundOfTheGameCanBeHeard) {
  for (const auto& [name, sound] : ParseSoundTable(ReadAsset("sounds.txt"))) {
    const std::vector<int16_t> samples = Synthesise(sound);
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_GT(std::ranges::max(samples), 1000) << name;
  }
}

TEST_F(RuntimeTest, WithoutADeviceASourceStillPlaysForItsClipsLength) {
  auto& source = canvas.Add<AudioSource>();
  source.clip = AudioClip::Load("shell/click");
  source.Play();
  // Stops 0.02 short of the end; the next wait goes 0.02 past it.
  Wait(source.clip.length() - 0.02);
  EXPECT_TRUE(source.isPlaying());
  Wait(0.04);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  Wait(10);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace zerrow
