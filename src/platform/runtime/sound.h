#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zerrow {

// An entry of the sound table, whose head explains these fields.
struct Sound {
  enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

  struct Note {
    float fromHertz = 0;  // 0 is a rest
    float toHertz = 0;
    float steps = 1;
  };

  struct Voice {
    Wave wave = Wave::Sine;
    float step = 0.1f;
    float vol = 0.5f;
    float at = 0;
    float attack = 0.004f;
    float decay = 0;
    float vibrato = 0;
    float repeat = 1;
    std::vector<Note> notes;
  };

  std::string name;
  float seconds = 0;
  std::vector<Voice> voices;
};

using SoundTable = std::map<std::string, Sound, std::less<>>;

// Throws at the first mistake, naming its line.
SoundTable ParseSoundTable(std::string_view text);

inline constexpr int kSampleRate = 44100;

// One channel.
std::vector<int16_t> Synthesise(const Sound& sound);

}  // namespace zerrow
