/*
 * Plays sounds on a pool of audio sources and hands out indices into that pool as channels.
 * One-shot clips and loops take the same path: find an idle source, set it up, and start it unless
 * muted. Nothing but its playing marks a source as taken.
 */
#include "shell/audio_manager.h"

#include <algorithm>

#include "core/lookups.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"

namespace zerrow {
namespace {

constexpr size_t kSourcesKeptOnRestart = 3;

}  // namespace

void AudioManager::Awake() {
  if (!Register()) return;
  _audioSources = node().GetAllInChildren<AudioSource>();
  isMute = services().preferences->GetInt(kMusicKey, 1) == 0;
}

Ref<AudioSource> AudioManager::PlayClip(AudioClip clip) {
  const int channel = Play(clip, false);
  return _audioSources[channel];
}

int AudioManager::PlayClipInLoop(AudioClip clip) { return Play(clip, true); }

int AudioManager::Play(AudioClip clip, bool loop) {
  const int channel = GetFreeAudioSourceIndex();
  AudioSource& source = *_audioSources[channel];
  source.clip = clip;
  source.loop = loop;
  source.SetVolume(1);  // its last user may have faded it out
  // A muted source stays idle, so the next sound is given the same channel.
  if (!isMute) source.Play();
  return channel;
}

void AudioManager::StopClipLoop(int channel) {
  if (!HasIndex(_audioSources, channel)) return;
  AudioSource& source = *_audioSources[channel];
  // The channel may have passed to a one-shot clip since, and that must play on.
  if (!source.isPlaying() || !source.loop) return;
  source.Stop();
  source.loop = false;
}

void AudioManager::StopAllSounds() {
  for (AudioSource* source : _audioSources) {
    source->Stop();
    source->loop = false;
  }
}

void AudioManager::RestartAudioManager() {
  StopAllSounds();
  // Trimming from the back leaves channels 0 to 2 valid; of five sources, 4 and then 3 go.
  while (_audioSources.size() > kSourcesKeptOnRestart) {
    Destroy(*_audioSources.back());
    _audioSources.pop_back();
  }
}

int AudioManager::GetFreeAudioSourceIndex() {
  const auto idle = std::find_if(_audioSources.begin(), _audioSources.end(),
                                 [](const AudioSource* source) { return !source->isPlaying(); });
  // With no idle source this is the old size, which is the index of the source added next: 3 when
  // three are busy.
  const auto index = static_cast<int>(idle - _audioSources.begin());
  if (idle == _audioSources.end()) AddNewAudioSource();
  return index;
}

void AudioManager::AddNewAudioSource() { _audioSources.push_back(&node().Add<AudioSource>()); }

}  // namespace zerrow
