#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method = "GET";
  std::string url = {};  // Whole, or from the path on; the host plays no part.
  Headers headers = {};
  std::string body = {};
};

struct Reply {
  int status = 200;
  Headers headers = {};
  std::string body = {};
  // A hub poll with no news. The carrier should hold it and ask again, and send this reply only
  // when it tires of waiting.
  bool quiet = false;
};

using Parameters = std::map<std::string, std::string>;

// A request's URL, taken apart and percent-decoded.
struct Target {
  std::vector<std::string> segments;
  Parameters query;
};

Target ParseTarget(const std::string& url);
Parameters ParseForm(const std::string& text);

// Empty when there is no such header.
std::string HeaderValue(const Headers& headers, const std::string& name);
bool EqualsWithoutCase(const std::string& a, const std::string& b);

}  // namespace devserver
