#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/pollable.h"

namespace zerrow {

enum class HttpMethod { Get, Post, Delete };

// How a request ended. Finished means that a whole reply came, whatever its status.
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpHeader {
  std::string name;
  std::string value;

  bool operator==(const HttpHeader&) const = default;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url = {};
  HttpHeaders headers = {};  // Sent in this order.
  std::string body = {};
  double connectTimeoutSeconds = 10;
  double totalTimeoutSeconds = 30;  // Counted from the send, connecting included.
};

// The status, the headers and the body are set only when the state is Finished.
struct HttpResponse {
  HttpState state = HttpState::Finished;
  int status = 0;
  HttpHeaders headers = {};
  std::string body = {};
  std::string error = {};  // What went wrong, for the log.
};

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpForbidden = 403;
inline constexpr int kHttpNotFound = 404;

// "GET", "POST" or "DELETE".
const char* ToString(HttpMethod method);
const char* ToString(HttpState state);

// The first value of the header of that name, compared without case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

// Sends requests without blocking. Each ends in exactly one call of its callback, from Poll(); a
// callback may send or abort others. Requests outstanding when the client is destroyed are dropped
// without a call.
class HttpClient : public Pollable {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  // The id is never 0.
  virtual RequestId Send(HttpRequest request, Callback onDone) = 0;

  // Ends the request as Aborted at the next poll. Does nothing for one that has already ended.
  virtual void Abort(RequestId id) = 0;
};

}  // namespace zerrow
