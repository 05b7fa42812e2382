/*
 * Looks clips up by name in a table parsed once, and plays them through the audio output if there
 * is one. Playing state is an end time on the game clock, so it works the same without a device;
 * the voice number serves to stop the sound or change its volume.
 */
#include "platform/runtime/audio_source.h"

#include <limits>
#include <stdexcept>

#include "platform/runtime/assets.h"
#include "platform/runtime/audio_output.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/services.h"
#include "platform/runtime/sound.h"

namespace zerrow {

AudioClip AudioClip::Load(std::string_view name) {
  static const SoundTable table = ParseSoundTable(ReadAsset("sounds.txt"));
  const auto found = table.find(name);
  if (found == table.end()) throw std::logic_error("no sound " + std::string(name));
  AudioClip clip;
  // The table is static, so this pointer stays valid, and equal names give equal pointers.
  clip._sound = &found->second;
  return clip;
}

const std::string& AudioClip::name() const {
  static const std::string none;
  return _sound ? _sound->name : none;
}

float AudioClip::length() const { return _sound ? _sound->seconds : 0; }

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  // A clip of 2.5 seconds started at 10 counts as playing until 12.5, a looping one until `Stop`.
  _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip.length();
  if (AudioOutput* output = services().audio) _voice = output->Play(*clip._sound, loop, _volume);
}

void AudioSource::Stop() {
  _endsAt = 0;
  if (_voice) services().audio->Stop(std::exchange(_voice, 0));
}

bool AudioSource::isPlaying() const { return Time::Now() < _endsAt; }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (_voice) services().audio->SetVolume(_voice, _volume);
}

}  // namespace zerrow
