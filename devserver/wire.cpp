/*
 * Turns replies and refusals into JSON responses and reads typed values out of a client's JSON.
 * The object readers go through Field, which checks presence and type, and integers end in
 * ParseInt, so a failed check surfaces as a BadRequest.
 */
#include "devserver/wire.h"

#include <charconv>

namespace devserver {
namespace {

// Takes the type test as a member pointer, so one check serves each reader. The result points into
// object, which has to outlive it.
const Json& Field(const Json& object, const char* key, bool (Json::*hasType)() const noexcept) {
  const auto field = object.find(key);
  if (field == object.end() || !(*field.*hasType)()) {
    throw BadRequest(std::string("\"") + key + "\" is missing or of the wrong type");
  }
  return *field;
}

// By way of its text, which a fraction or a number beyond 32 bits does not survive.
int ToInt(const Json& value) {
  if (!value.is_number()) throw BadRequest("a number was expected");
  // A value of 2.0 is written as "2.0" and refused, because parsing stops at the point.
  return ParseInt(value.dump());
}

}  // namespace

Reply JsonReply(const Json& body, int status) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return {.status = status,
          .headers = {{"Content-Type", "application/json; charset=utf-8"}},
          .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply ErrorReply(const Refusal& refusal) {
  return JsonReply({{"origin", "devserver"}, {"message", refusal.what()}, {"code", refusal.code}},
                   refusal.status);
}

Json ParseObject(const std::string& text) {
  // Malformed text yields a discarded value, which is no object, so the next test catches it too.
  Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) throw BadRequest("a JSON object was expected");
  return object;
}

const Json& ReadObject(const Json& object, const char* key) {
  return Field(object, key, &Json::is_object);
}

int ReadInt(const Json& object, const char* key) {
  return ToInt(Field(object, key, &Json::is_number));
}

std::vector<int> ReadInts(const Json& object, const char* key) {
  std::vector<int> values;
  for (const Json& value : Field(object, key, &Json::is_array)) values.push_back(ToInt(value));
  return values;
}

bool ReadBool(const Json& object, const char* key) {
  return Field(object, key, &Json::is_boolean).get<bool>();
}

std::string ReadText(const Json& object, const char* key) {
  return Field(object, key, &Json::is_string).get<std::string>();
}

int ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text sets the error, while "12a" parses 12 but stops short of the end.
  if (error != std::errc{} || stop != end) throw BadRequest("a 32-bit integer was expected");
  return value;
}

}  // namespace devserver
