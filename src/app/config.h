#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game_config.h"

namespace zerrow {

// Its text is one line for the user, and never holds a key.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The configuration file; config/example.json shows every key. Both functions throw ConfigError.
struct AppConfig {
  GameConfig game;
  std::string caFile;  // The certificates to trust in place of the system's, if any.

  // A relative `caFile` is taken from the file's own folder.
  static AppConfig Load(const std::string& path);
  static AppConfig Parse(std::string_view text);
};

}  // namespace zerrow
