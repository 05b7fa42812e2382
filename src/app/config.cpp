/*
 * Turns the JSON configuration text into an AppConfig and reports bad input as a ConfigError.
 * Parse first splits the top-level object into raw values by key, and the readers then convert one
 * value at a time, so that an error can name the key at fault. The environment is read before the
 * addresses because it decides which of them are required. Load adds what needs the file's path:
 * reading it, resolving `caFile` and putting the path in front of each message.
 */
#include "app/config.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/desktop/data_files.h"
#include "platform/services/json.h"

namespace zerrow {
namespace {

using Keys = std::map<std::string, RawJson>;
using Texts = std::map<std::string, std::string>;

// Leaves `value` as it is when the key is absent.
template <class T>
void ReadOptional(const Keys& keys, const char* key, T& value) {
  const auto entry = keys.find(key);
  if (entry == keys.end()) return;
  auto read = json::Read<T>(entry->second.text);
  // Quotes the key's name and never the value, which for "apiKey" would be a secret.
  if (!read) throw ConfigError(fmt::format("\"{}\" has the wrong type", key));
  value = std::move(*read);
}

std::string Require(std::string value, std::string_view key) {
  // An empty string counts as missing, just like an absent key.
  if (value.empty()) throw ConfigError(fmt::format("\"{}\" is missing", key));
  return value;
}

std::string ReadRequired(const Keys& keys, const char* key) {
  std::string value;
  ReadOptional(keys, key, value);
  return Require(std::move(value), key);
}

std::string ReadRequired(const Keys& keys, const char* section, const char* key) {
  Texts texts;
  // An absent section leaves the map empty, so the lookup below yields an empty string and the
  // error names both parts, as in "backend.source".
  ReadOptional(keys, section, texts);
  return Require(texts[key], fmt::format("{}.{}", section, key));
}

std::string AsFolder(const std::string& url) { return url.ends_with('/') ? url : url + '/'; }

// The API key travels with every request, so never in the clear.
std::string ReadServiceUrl(const Keys& keys, const char* section, const char* key) {
  const std::string url = ReadRequired(keys, section, key);
  // The comparison is case-sensitive, so a scheme in capitals is refused too.
  if (!url.starts_with("https://")) {
    throw ConfigError(fmt::format("\"{}.{}\" must begin with https://", section, key));
  }
  return AsFolder(url);
}

APIType ReadEnvironment(const Keys& keys) {
  const std::string name = ReadRequired(keys, "environment");
  for (const APIType type : {APIType::PRO, APIType::DEV, APIType::INT}) {
    // The spelling must match exactly: "pro" is refused. The same names are the keys inside
    // "challenges" and "pushHost".
    if (name == ToString(type)) return type;
  }
  throw ConfigError("\"environment\" must be PRO, DEV or INT");
}

// Needs `game.environment` to be set. INT requires one full URL, the others a source and a domain;
// the fields of the branch not taken keep their defaults.
void ReadAddresses(const Keys& keys, GameConfig& game) {
  if (game.environment == APIType::INT) {
    game.integrationUrl = ReadServiceUrl(keys, "backend", "integrationUrl");
  } else {
    game.backendSource = ReadRequired(keys, "backend", "source");
    game.backendDomain = ReadRequired(keys, "backend", "domain");
  }
  game.challengesUrl = ReadServiceUrl(keys, "challenges", ToString(game.environment));
  game.pushHost = ReadRequired(keys, "pushHost", ToString(game.environment));
}

}  // namespace

AppConfig AppConfig::Parse(std::string_view text) {
  const auto keys = json::Read<Keys>(text);
  if (!keys) throw ConfigError("not a JSON object");

  AppConfig config;
  GameConfig& game = config.game;
  game.environment = ReadEnvironment(*keys);
  game.gameName = ReadRequired(*keys, "gameName");
  game.apiKey = ReadRequired(*keys, "apiKey");
  ReadAddresses(*keys, game);

  // From here on an absent key keeps its default, but a value of the wrong type still throws.
  ReadOptional(*keys, "caFile", config.caFile);
  ReadOptional(*keys, "packageId", game.packageId);
  ReadOptional(*keys, "webSite", game.webSite);
  ReadOptional(*keys, "contactEmail", game.contactEmail);
  ReadOptional(*keys, "pushAppId", game.pushAppId);
  ReadOptional(*keys, "attributionKey", game.attributionKey);
  ReadOptional(*keys, "forcedOutcomeTool", game.forcedOutcomeTool);
  game.webSite = AsFolder(game.webSite);
  return config;
}

// The try block spans the whole body, so errors from Parse and from the checks here all gain the
// path.
AppConfig AppConfig::Load(const std::string& path) try {
  const auto text = ReadFile(path);
  if (!text) throw ConfigError("cannot read the file");
  AppConfig config = Parse(*text);
  if (!config.caFile.empty()) {
    // An absolute `caFile` replaces the folder. Otherwise "/etc/game/app.json" with "ca.pem" gives
    // "/etc/game/ca.pem".
    config.caFile = (std::filesystem::path(path).parent_path() / config.caFile).string();
    // The content is discarded; reading it now makes a bad path fail at start-up and not at the
    // first request.
    if (!ReadFile(config.caFile)) throw ConfigError("cannot read \"caFile\" " + config.caFile);
  }
  return config;
} catch (const ConfigError& error) {
  throw ConfigError(fmt::format("configuration {}: {}", path, error.what()));
}

}  // namespace zerrow
