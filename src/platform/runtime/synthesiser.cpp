/*
 * Turns a sound description into 16-bit samples. One float buffer starts silent, each voice adds
 * its notes on top of what is there, and only the finished sum is squeezed into 16 bits. A single
 * oscillator serves a whole voice, so its phase and filter state carry over from one note to the
 * next and the notes have to be added in time order.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "platform/runtime/sound.h"

namespace zerrow {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kReleaseSeconds = 0.008f;
constexpr float kVibratoHertz = 6;
constexpr float kSemitone = 0.0595f;
// Leaves room for several sounds at once.
constexpr float kPeak = 0.55f * 32767;

// Makes one voice's wave, a sample at a time.
class Oscillator {
 public:
  explicit Oscillator(Sound::Wave wave) : _wave(wave) {}

  float Next(float hertz, float age) {
    // The phase is summed step by step rather than worked out from `age`, so a gliding or wobbling
    // pitch causes no jump. It counts turns and stays from 0 up to 1.
    _phase += hertz / kSampleRate;
    _phase -= std::floor(_phase);
    switch (_wave) {
      case Sound::Wave::Sine:
        return Harmonic(1);
      case Sound::Wave::Triangle:
        return 4 * std::abs(_phase - 0.5f) - 1;
      case Sound::Wave::Square:
        return Soften(_phase < 0.5f ? 0.6f : -0.6f, 6 * hertz);
      case Sound::Wave::Saw:
        return Soften(1.6f * _phase - 0.8f, 8 * hertz);
      case Sound::Wave::Bell:
        // The overtones fade as the note ages while the ground tone stays: the divisor is 1 at the
        // start and 8 after half a second.
        return 0.7f * Harmonic(1) + (0.25f * Harmonic(2) + 0.2f * Harmonic(5)) / (1 + 14 * age);
      case Sound::Wave::Noise:
        return Rustle(hertz);
    }
    return 0;
  }

 private:
  float Harmonic(float number) const { return std::sin(kTurn * _phase * number); }

  // A one-pole low-pass filter, which takes the edge off the raw waves.
  float Soften(float sample, float cutoffHertz) {
    return _filtered += (sample - _filtered) * Openness(cutoffHertz);
  }
  static float Openness(float cutoffHertz) {
    // The cap matters for high cutoffs: at 1 the filter passes the sample unchanged, and above 1
    // it would overshoot.
    return std::min(1.f, kTurn * cutoffHertz / kSampleRate);
  }

  float Rustle(float hertz) {
    const float white = static_cast<float>(_chance() % 2001) / 1000 - 1;
    // Dull noise has lost most of its power to the filter.
    return Soften(white, 2 * hertz) / std::sqrt(Openness(2 * hertz));
  }

  Sound::Wave _wave;
  float _phase = 0;
  float _filtered = 0;
  // Default-seeded, so a sound's noise is the same each time it is made.
  std::minstd_rand _chance;
};

void AddNote(const Sound::Voice& voice, const Sound::Note& note, Oscillator& oscillator,
             std::span<float> samples) {
  // Such a note is a rest: it adds nothing, but the caller still moves the time on past it.
  if (note.fromHertz <= 0 || note.toHertz <= 0) return;
  const float count = static_cast<float>(samples.size());
  // The per-sample ratio that leads from one pitch to the other over the note: 220 to 440 Hz in
  // 1000 samples multiplies by 2^(1/1000) each time.
  const double glide = std::pow(double{note.toHertz} / note.fromHertz, 1 / count);
  // `decay` is the time in seconds in which the level falls to about 37%; zero holds the level.
  const float fall = voice.decay > 0 ? std::exp(-1 / (voice.decay * kSampleRate)) : 1;
  double hertz = note.fromHertz;
  float level = voice.vol;
  for (size_t i = 0; i < samples.size(); ++i, hertz *= glide, level *= fall) {
    const float age = static_cast<float>(i) / kSampleRate;
    const float left = count / kSampleRate - age;
    // The lowest of full level, attack ramp and release ramp wins. The tiny addend avoids 0/0 at
    // the first sample when there is no attack.
    const float envelope = std::min({1.f, age / (voice.attack + 1e-6f), left / kReleaseSeconds});
    const float wobble =
        voice.vibrato > 0 ? voice.vibrato * kSemitone * std::sin(kTurn * kVibratoHertz * age) : 0;
    samples[i] += level * envelope * oscillator.Next(static_cast<float>(hertz) * (1 + wobble), age);
  }
}

void AddVoice(const Sound::Voice& voice, std::span<float> mix) {
  const auto sampleAt = [&](double seconds) {
    return std::min(mix.size(), static_cast<size_t>(seconds * kSampleRate));
  };
  Oscillator oscillator(voice.wave);
  double time = voice.at;
  for (int pass = 0; pass < static_cast<int>(voice.repeat); ++pass) {
    for (const Sound::Note& note : voice.notes) {
      // Both ends are taken from the running time, so rounding errors don't add up and each note
      // begins exactly where the last one ended.
      const size_t first = sampleAt(time);
      time += note.steps * voice.step;
      AddNote(voice, note, oscillator, mix.subspan(first, sampleAt(time) - first));
    }
  }
}

}  // namespace

std::vector<int16_t> Synthesise(const Sound& sound) {
  std::vector<float> mix(static_cast<size_t>(sound.seconds * kSampleRate));
  for (const Sound::Voice& voice : sound.voices) AddVoice(voice, mix);

  std::vector<int16_t> samples(mix.size());
  // Rounds the peaks off rather than clipping them.
  std::transform(mix.begin(), mix.end(), samples.begin(), [](float sample) {
    // The quotient stays within -1 and 1, so the cast cannot overflow: a sum of 1 comes out at
    // 0.71 of the peak, a sum of 3 at 0.95.
    return static_cast<int16_t>(kPeak * sample / std::sqrt(1 + sample * sample));
  });
  return samples;
}

}  // namespace zerrow
