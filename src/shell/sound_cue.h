#pragma once

#include "platform/runtime/audio_source.h"

namespace zerrow {

// A sound started on the audio pool. The pool hands an idle source to the next sound, possibly an
// endless loop, so a cue counts as playing only while its source still plays the cue's own clip.
class SoundCue {
 public:
  SoundCue() = default;
  static SoundCue Play(AudioClip clip);

  bool IsPlaying() const;
  bool IsPlaying(AudioClip clip) const { return _clip == clip && IsPlaying(); }
  AudioClip clip() const { return _clip; }
  Ref<AudioSource> source() const { return _source; }

  Wait UntilOver() const;
  // Fades the sound away and leaves the source at full volume for its next one.
  static Routine FadeOut(SoundCue cue, float seconds);

 private:
  Ref<AudioSource> _source;
  AudioClip _clip;
};

}  // namespace zerrow
