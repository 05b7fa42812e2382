#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/component.h"

namespace zerrow {

struct Sound;

// A sound of the sound table, or none. Cheap to copy; equal when it is the same sound.
class AudioClip {
 public:
  AudioClip() = default;
  // Throws when the table lacks the name, which is a programming error.
  static AudioClip Load(std::string_view name);

  explicit operator bool() const { return _sound != nullptr; }
  const std::string& name() const;
  float length() const;  // seconds; 0 for none

  friend bool operator==(AudioClip, AudioClip) = default;

 private:
  friend class AudioSource;

  const Sound* _sound = nullptr;
};

// Plays one clip at a time. Whether it is playing follows game time, with or without a device.
class AudioSource final : public Component {
 public:
  ~AudioSource() override;

  AudioClip clip;
  bool loop = false;  // read by `Play`

  void Play();
  void Stop();
  bool isPlaying() const;

  float volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  float _volume = 1;
  double _endsAt = 0;
  int _voice = 0;
};

}  // namespace zerrow
