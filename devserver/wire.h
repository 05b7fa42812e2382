#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/message.h"

namespace devserver {

using Json = nlohmann::json;

// Why a play was refused: the number of the message, in the settings, that tells the player.
enum class KnownError { None, NoCoins, NoBonos, BadBet, OutOfStep, IllegalChoice };

// Ends a request with an error record. Thrown before anything has been changed.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& why, KnownError code = KnownError::None)
      : std::runtime_error(why), status(status), code(code) {}

  int status;
  KnownError code;
};

inline Refusal BadRequest(const std::string& why) { return {400, why}; }
inline Refusal Forbidden(KnownError code, const std::string& why) { return {403, why, code}; }
inline Refusal NotFound(const std::string& why) { return {404, why}; }

Reply JsonReply(const Json& body, int status = 200);
Reply ErrorReply(const Refusal& refusal);

// Strict readers of what a client sends: anything missing or of another type is a BadRequest.
Json ParseObject(const std::string& text);
const Json& ReadObject(const Json& object, const char* key);
int ReadInt(const Json& object, const char* key);
std::vector<int> ReadInts(const Json& object, const char* key);
bool ReadBool(const Json& object, const char* key);
std::string ReadText(const Json& object, const char* key);
int ParseInt(const std::string& text);

}  // namespace devserver
