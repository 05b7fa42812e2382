#pragma once

#include <string>

#include "tools/playtest/auto_player.h"

namespace zerrow {

// The language of `playtest`: a command a line, each answered by one line of JSON.
class Commands {
 public:
  Commands(HeadlessGame& game, AutoPlayOptions options) : _game(game), _player(game, options) {}

  std::string Answer(const std::string& line);
  bool hasStalled() const { return _hasStalled; }

 private:
  HeadlessGame& _game;
  AutoPlayer _player;
  bool _hasStalled = false;
};

}  // namespace zerrow
