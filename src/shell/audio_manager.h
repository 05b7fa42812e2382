#pragma once

#include <vector>

#include "platform/runtime/audio_source.h"
#include "platform/runtime/single_instance.h"

namespace zerrow {

// The game's one sound service: a growing pool of sources, each sound taking the first idle one.
// While muted, sounds are accepted but never start, so a wait for their end is over at once.
class AudioManager final : public SingleInstance<AudioManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/AudioManager";
  // The stored music toggle: 1 or missing for on, 0 for off.
  static constexpr char kMusicKey[] = "musicaIsToggled";

  bool isMute = false;

  // The source goes back to the pool when the clip ends, and the music toggle may destroy it.
  Ref<AudioSource> PlayClip(AudioClip clip);
  // Returns the channel to give to `StopClipLoop`.
  int PlayClipInLoop(AudioClip clip);
  // Does nothing unless the channel exists and is playing a loop.
  void StopClipLoop(int channel);
  void StopAllSounds();
  // Stops everything and trims the pool.
  void RestartAudioManager();

  int GetFreeAudioSourceIndex();
  void AddNewAudioSource();
  const std::vector<AudioSource*>& audioSources() const { return _audioSources; }

 private:
  void Awake() override;
  int Play(AudioClip clip, bool loop);

  std::vector<AudioSource*> _audioSources;
};

}  // namespace zerrow
