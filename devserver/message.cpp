/*
 * Takes apart the text of requests: URLs, forms and header names. ParseTarget cuts a URL into path
 * segments and hands what follows the question mark to ParseForm. Both split before they decode,
 * so an encoded separator stays part of its value.
 */
#include "devserver/message.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace devserver {
namespace {

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    // "%41" becomes "A", while an incomplete or malformed escape such as "%4" is kept as it
    // stands. The mask keeps negative chars out of isxdigit, which does not allow them.
    if (byte == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1] & 0xff) &&
        std::isxdigit(text[i + 2] & 0xff)) {
      std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
      i += 2;
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

// The pieces between separators, empty ones left out.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(separator), text.size());
    if (length > 0) pieces.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

}  // namespace

Target ParseTarget(const std::string& url) {
  Target target;
  const std::size_t mark = url.find('?');
  if (mark != std::string::npos) target.query = ParseForm(url.substr(mark + 1));

  const auto pieces = Split(std::string_view(url).substr(0, mark), '/');
  // A whole URL splits into "https:", the host and then the path, so its first two pieces are
  // skipped.
  const std::size_t schemeAndHost = url.starts_with('/') ? 0 : 2;
  for (std::size_t i = schemeAndHost; i < pieces.size(); ++i) {
    target.segments.push_back(PercentDecoded(pieces[i]));
  }
  return target;
}

Parameters ParseForm(const std::string& text) {
  std::string spaced = text;
  // Done before decoding, so that a plus sent as "%2B" survives.
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  Parameters parameters;
  for (const std::string_view pair : Split(spaced, '&')) {
    const std::size_t sign = pair.find('=');
    // A piece without "=" is dropped. Only the first "=" divides, so "a=b=c" gives "b=c" for "a",
    // and a repeated name keeps its last value.
    if (sign == std::string_view::npos) continue;
    parameters[PercentDecoded(pair.substr(0, sign))] = PercentDecoded(pair.substr(sign + 1));
  }
  return parameters;
}

std::string HeaderValue(const Headers& headers, const std::string& name) {
  for (const auto& [key, value] : headers) {
    if (EqualsWithoutCase(key, name)) return value;
  }
  return {};
}

bool EqualsWithoutCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace devserver
