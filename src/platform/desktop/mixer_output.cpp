/*
 * Plays synthesised sounds through SDL_mixer on a fixed set of channels. Play gives out a rising
 * voice number and notes it against the channel, and Stop and SetVolume search for that number to
 * find the channel again. Once another sound has taken the channel over, the old voice is no
 * longer found, so late calls on it do nothing.
 */
#include "platform/desktop/mixer_output.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/desktop/sdl_handles.h"
#include "platform/runtime/sound.h"

namespace zerrow {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(kChannels); }

  ~MixerOutput() override {
    // The chunks are freed while the mixer is still open. Left to the map's own destructor, they
    // would go after Mix_CloseAudio.
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int Play(const Sound& sound, bool loop, float volume) override {
    // With no free channel the sound is dropped. The 0 returned then is not a real voice, as
    // numbers start at 1.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    _voices[channel] = ++_lastVoice;
    // A channel keeps its last volume, so the new one is set before the sound starts.
    SetVolume(_lastVoice, volume);
    Mix_PlayChannel(channel, ChunkOf(sound), loop ? -1 : 0);
    return _lastVoice;
  }

  void Stop(int voice) override {
    if (const int channel = ChannelOf(voice); channel < kChannels) Mix_HaltChannel(channel);
  }

  void SetVolume(int voice, float volume) override {
    if (const int channel = ChannelOf(voice); channel < kChannels) {
      Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
  }

  void SetPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(-1); }

 private:
  // Mix_QuickLoad_RAW does not copy, so the samples must live as long as the handle. Being
  // declared first, they are destroyed last.
  struct Chunk {
    std::vector<int16_t> samples;
    std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>> handle;
  };

  int ChannelOf(int voice) const {
    // A voice that is not found gives kChannels, one past the last channel, which the callers test
    // for.
    return static_cast<int>(std::find(_voices.begin(), _voices.end(), voice) - _voices.begin());
  }

  Mix_Chunk* ChunkOf(const Sound& sound) {
    // Keyed by address, so a Sound has to stay where it is between plays.
    Chunk& chunk = _chunks[&sound];
    if (!chunk.handle) {
      chunk.samples = Synthesise(sound);
      chunk.handle.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk.samples.data()),
                                           static_cast<Uint32>(chunk.samples.size() * 2)));
    }
    return chunk.handle.get();
  }

  std::map<const Sound*, Chunk> _chunks;
  std::array<int, kChannels> _voices = {};  // the last one that each channel played
  int _lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerOutput>();
}

}  // namespace zerrow
