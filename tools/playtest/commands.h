#pragma once

#include <string>

#include "tools/playtest/headless_game.h"

namespace zerrow {

// The language of `playtest`: a command a line, each answered by one line of JSON.
class Commands {
 public:
  explicit Commands(HeadlessGame& game) : _game(game) {}

  std::string Answer(const std::string& line);

 private:
  HeadlessGame& _game;
};

}  // namespace zerrow
