/*
 * The sound table is read line by line: a word at the very start of a line names a sound, and
 * indented lines add voices to it. A voice line is a wave name followed by `option=number` words
 * and notes, in any order. The helpers throw on a bad word, and `ParseSoundTable` catches that to
 * add the line number.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/sound.h"

namespace zerrow {
namespace {

using Voice = Sound::Voice;

[[noreturn]] void Reject(std::string_view word) {
  throw std::invalid_argument(fmt::format("cannot use \"{}\"", word));
}

template <class T>
T Lookup(const std::map<std::string_view, T>& names, std::string_view word) {
  const auto found = names.find(word);
  if (found == names.end()) Reject(word);
  return found->second;
}

float Number(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word must be used up, so "0.5s" is refused, as is a negative number.
  if (error != std::errc() || end != word.end() || value < 0) Reject(word);
  return value;
}

float Hertz(std::string_view pitch) {
  if (pitch == "-") return 0;
  // A letter's position is its semitone above C: D is 2, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  if (pitch.size() < 2 || kScale.find(pitch[0]) == kScale.npos) Reject(pitch);
  const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
  const float octave = Number(pitch.substr(accidental ? 2 : 1));
  // A4 gives 9 + 48 - 57 = 0, hence 440 Hz; C4 gives -9, about 261.6 Hz.
  const float fromA4 = static_cast<float>(kScale.find(pitch[0])) + accidental + 12 * octave - 57;
  return 440 * std::exp2(fromA4 / 12);
}

Sound::Note ParseNote(std::string_view word) {
  Sound::Note note;
  // The length is cut off first, so "A4>C5*2" becomes a slide from A4 to C5 lasting two steps.
  if (const size_t star = word.find('*'); star != word.npos) {
    note.steps = Number(word.substr(star + 1));
    word = word.substr(0, star);
  }
  const size_t arrow = word.find('>');
  note.fromHertz = Hertz(word.substr(0, arrow));
  note.toHertz = arrow == word.npos ? note.fromHertz : Hertz(word.substr(arrow + 1));
  return note;
}

Voice ParseVoice(const std::string& wave, std::istream& words) {
  using enum Sound::Wave;
  static const std::map<std::string_view, Sound::Wave> kWaves = {
      {"sine", Sine}, {"triangle", Triangle}, {"square", Square},
      {"saw", Saw},   {"bell", Bell},         {"noise", Noise}};
  static const std::map<std::string_view, float Voice::*> kOptions = {
      {"step", &Voice::step},     {"vol", &Voice::vol},     {"at", &Voice::at},
      {"attack", &Voice::attack}, {"decay", &Voice::decay}, {"vibrato", &Voice::vibrato},
      {"repeat", &Voice::repeat}};

  Voice voice;
  voice.wave = Lookup(kWaves, wave);
  // Only a leading '#' starts a comment, so the sharp in "C#4" is left alone.
  for (std::string word; words >> word && word[0] != '#';) {
    if (const size_t equals = word.find('='); equals != word.npos) {
      voice.*Lookup(kOptions, word.substr(0, equals)) = Number(word.substr(equals + 1));
    } else {
      voice.notes.push_back(ParseNote(word));
    }
  }
  return voice;
}

float Seconds(const Voice& voice) {
  float steps = 0;
  for (const Sound::Note& note : voice.notes) steps += note.steps;
  // Only whole repeats count: with `at` 0.5, four steps of 0.1 and `repeat` 2.5, the voice ends at
  // 0.5 + 0.4 * 2 = 1.3 seconds.
  return voice.at + steps * voice.step * std::floor(voice.repeat);
}

}  // namespace

SoundTable ParseSoundTable(std::string_view text) {
  SoundTable table;
  Sound* sound = nullptr;
  std::istringstream lines{std::string(text)};
  int number = 1;
  try {
    // The counter moves on for blank and comment lines too, which keeps it equal to the line in
    // the text.
    for (std::string line; std::getline(lines, line); ++number) {
      std::istringstream words(line);
      std::string first;
      if (!(words >> first) || first[0] == '#') continue;
      if (line.starts_with(first)) {
        if (table.contains(first)) Reject(first);
        // Entries of a `std::map` stay where they are, so this pointer survives later insertions.
        sound = &table[first];
        sound->name = first;
      } else {
        if (!sound) Reject(first);
        sound->voices.push_back(ParseVoice(first, words));
        // Voices overlap, so the sound lasts as long as the one that ends last.
        sound->seconds = std::max(sound->seconds, Seconds(sound->voices.back()));
      }
    }
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("sound table, line {}: {}", number, error.what()));
  }
  return table;
}

}  // namespace zerrow
