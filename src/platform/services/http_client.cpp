/*
 * Turns HTTP enum values into text and looks up header values by name.
 */
#include "platform/services/http_client.h"

#include <algorithm>
#include <cctype>

namespace zerrow {

const char* ToString(HttpMethod method) {
  // Indexed by the enumerator's value, so the order must follow the enum's declaration.
  constexpr const char* kNames[] = {"GET", "POST", "DELETE"};
  return kNames[static_cast<int>(method)];
}

const char* ToString(HttpState state) {
  constexpr const char* kNames[] = {"Finished", "Error", "Aborted", "ConnectionTimedOut",
                                    "TimedOut"};
  return kNames[static_cast<int>(state)];
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  // Unsigned, because `std::tolower` is undefined for negative values.
  const auto sameLetter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const HttpHeader& header : headers) {
    // Given both ends, `std::equal` also compares lengths, so a mere prefix doesn't match.
    if (std::equal(name.begin(), name.end(), header.name.begin(), header.name.end(), sameLetter)) {
      return header.value;
    }
  }
  return std::nullopt;
}

}  // namespace zerrow
