#pragma once

namespace zerrow {

struct Sound;

// The loudspeaker. The game's timing never depends on it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Returns a voice number that is never reused, or 0 when the sound cannot be played.
  virtual int Play(const Sound& sound, bool loop, float volume) = 0;
  // Both ignore a voice that has ended.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace zerrow
