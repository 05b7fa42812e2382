#pragma once

#include <stdexcept>
#include <string_view>

// What libFuzzer feeds, and what the tests replay tools/fuzz/cases through. Each target takes any
// bytes at all, and throws when the code under it breaks a promise.
namespace zerrow::fuzz {

// A line that names a reader, and then the text that it reads.
void Replies(std::string_view input);
// The hub's replies in the order they come, a line each: a status, a space and the body. In place
// of the status, "timeout" and "refused" fail the request, and "reopen" closes and opens the hub.
void Hub(std::string_view input);
// The contents of the preferences file.
void PreferencesFile(std::string_view input);

inline void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

// Takes the text up to the first separator, and the separator, off the front.
inline std::string_view TakeUntil(char separator, std::string_view& text) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(head.size());
  if (!text.empty()) text.remove_prefix(1);
  return head;
}

}  // namespace zerrow::fuzz
