/*
 * Turns one line of text into one action on the game and one line of JSON. Answer splits off the
 * verb, handles "look" and "autoplay" itself, and leaves the rest to Act, whose success is an
 * empty object. Bad arguments are thrown as exceptions from wherever they are found, and Answer
 * turns them into an "error" field.
 */
#include "tools/playtest/commands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

using Json = nlohmann::ordered_json;

// Small enough that a number within it can be cast to int, as the count of plays is.
constexpr double kLargestNumber = 1e7;

// The whole word must be a number, so "12px" gives nothing. Infinity and NaN, which from_chars
// accepts, fail the comparison with the limit.
std::optional<double> ToNumber(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  const bool isWhole = error == std::errc() && end == word.end();
  return isWhole && std::abs(value) <= kLargestNumber ? std::optional(value) : std::nullopt;
}

std::optional<Vec2> ToPixel(std::string_view words) {
  // "12 34" gives 12 from before the first space and 34 from after the last, so extra spaces
  // between them do no harm. For a lone "12" both searches yield the same word, and the missing
  // space is what rejects it.
  const size_t space = words.find(' ');
  const auto x = ToNumber(words.substr(0, space));
  const auto y = ToNumber(words.substr(words.find_last_of(' ') + 1));
  if (space == words.npos || !x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

template <class T>
T Required(std::optional<T> value, const char* usage) {
  if (!value) throw std::invalid_argument(std::string("usage: ") + usage);
  return *value;
}

// The fields start as null or zero and are filled in only if their manager exists, so a caller
// finds the same keys at any moment of the run.
Json Look() {
  Json look = {{"scene", Scenes::ActiveName()},
               {"popup", nullptr},
               {"status", nullptr},
               {"bank", 0},
               {"bonos", 0},
               {"bet", 0}};
  if (!PopupManager::IsInstanceNull()) {
    if (const auto popup = PopupManager::instance().shownType()) look["popup"] = ToString(*popup);
  }
  if (!GameManager::IsInstanceNull()) {
    const GameStatus& state = GameManager::instance().gameStatus;
    look.update({{"status", ToString(state.status)},
                 {"bank", state.bank},
                 {"bonos", state.bonos},
                 {"bet", state.bet}});
  }
  look.update({{"labels", Json::array()}, {"controls", Json::array()}});
  for (const auto& [node, text] : VisibleTexts()) {
    look["labels"].push_back({{"path", node->path()}, {"text", text}});
  }
  for (const auto& [node, pixels, spot] : OfferedControls()) {
    // The top-left corner and the size are rounded to whole pixels separately.
    look["controls"].push_back({{"path", node->path()},
                                {"x", std::lround(pixels.min.x)},
                                {"y", std::lround(pixels.min.y)},
                                {"w", std::lround(pixels.size().x)},
                                {"h", std::lround(pixels.size().y)}});
  }
  return look;
}

// The commands whose answer is empty.
void Act(HeadlessGame& game, const std::string& verb, const std::string& rest) {
  if (verb == "wait") {
    const auto seconds = ToNumber(rest);
    // An empty optional compares as false with 0, so both a word that is no number and a negative
    // one end in the usage message.
    game.Wait(Required(seconds >= 0 ? seconds : std::nullopt, "wait SECONDS"));
  } else if (verb == "tap" && !rest.empty()) {
    // Two numbers are taken as a pixel, and anything else as the path of a node to locate.
    const auto pixel = ToPixel(rest) ? ToPixel(rest) : game.Locate(rest);
    if (!pixel) throw std::invalid_argument("nothing active at " + rest);
    game.Tap(*pixel);
  } else if (verb == "down") {
    game.Down(Required(ToPixel(rest), "down X Y"));
  } else if (verb == "move") {
    game.Move(Required(ToPixel(rest), "move X Y"));
  } else if (verb == "up" && rest.empty()) {
    // Verbs without arguments insist on an empty rest, so "up 3" is reported as not a command.
    game.Up();
  } else if (verb == "back" && rest.empty()) {
    game.Back();
  } else if (verb == "focus" && (rest == "on" || rest == "off")) {
    game.SetFocus(rest == "on");
  } else if (verb == "shot" && !rest.empty()) {
    game.Shot(rest);
  } else {
    throw std::invalid_argument("not a command: " + verb + (rest.empty() ? "" : " " + rest));
  }
}

}  // namespace

std::string Commands::Answer(const std::string& line) {
  std::istringstream words(line);
  std::string verb;
  std::string rest;
  std::getline(words >> verb >> std::ws, rest);
  // When nothing but blanks is left, the search gives npos, adding 1 wraps it to 0, and the whole
  // string is erased.
  rest.erase(rest.find_last_not_of(" \t\r") + 1);

  Json answer = Json::object();
  try {
    if (verb == "look" && rest.empty()) {
      answer = Look();
    } else if (verb == "autoplay") {
      const auto plays = ToNumber(rest);
      // "autoplay 0" is allowed; a missing or negative count throws before the player starts.
      const AutoPlayReport report =
          _player.Play(static_cast<int>(Required(plays >= 0 ? plays : std::nullopt, "autoplay N")));
      // Reflects the latest autoplay only, so a later run without a stall clears it.
      _hasStalled = report.stalls > 0;
      answer = {{"plays", report.plays},
                {"frames", report.frames},
                {"stalls", report.stalls},
                {"mismatches", report.mismatches},
                {"seen", report.seen}};
    } else {
      Act(_game, verb, rest);
    }
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, because by default
  // dump would throw, and here that is outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zerrow
