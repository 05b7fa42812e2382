/*
 * Starts a clip on the audio pool and follows it by remembering both the source and the clip.
 */
#include "shell/sound_cue.h"

#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"

namespace zerrow {

SoundCue SoundCue::Play(AudioClip clip) {
  SoundCue cue;
  cue._source = AudioManager::instance().PlayClip(clip);
  cue._clip = clip;
  return cue;
}

bool SoundCue::IsPlaying() const {
  return _source && _source->isPlaying() && _source->clip == _clip;
}

Wait SoundCue::UntilOver() const {
  // Captures a copy, so the wait doesn't depend on the cue it was asked from.
  return WaitUntil([cue = *this] { return !cue.IsPlaying(); });
}

Routine SoundCue::FadeOut(SoundCue cue, float seconds) {
  if (!cue.IsPlaying()) co_return;
  const float startVolume = cue._source->volume();
  // The volume falls linearly: from 0.8 over 2 seconds, it is 0.4 after one. Zero seconds skips
  // the loop and stops the sound at once.
  for (float elapsed = Time::Delta(); elapsed < seconds && cue.IsPlaying();
       elapsed += Time::Delta()) {
    cue._source->SetVolume(startVolume * (1 - elapsed / seconds));
    co_await NextFrame();
  }
  if (cue.IsPlaying()) cue._source->Stop();
  if (cue._source) cue._source->SetVolume(1);
}

}  // namespace zerrow
