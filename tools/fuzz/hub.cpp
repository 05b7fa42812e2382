/*
 * Feeds a hub connection scripted replies on a simulated clock. Each input line answers the oldest
 * waiting request or reopens the hub, and then time is advanced until the hub has a request out
 * again. That wait is what lets the next line be answered. A broken promise is thrown by Require.
 */
#include <algorithm>
#include <deque>

#include "platform/services/hub_connection.h"
#include "platform/services/numbers.h"
#include "tools/fuzz/targets.h"

namespace zerrow::fuzz {
namespace {

constexpr double kLongestSilenceSeconds = 600;

// Holds each request until it is told the answer.
class ScriptedHttp final : public HttpClient {
 public:
  RequestId Send(HttpRequest request, Callback onDone) override {
    Require(std::ranges::all_of(request.url, [](char c) { return c > ' ' && c != '#'; }),
            "what the server sent is escaped in an address");
    // An abort gets no answer here; queued, it would take the reply meant for the next request.
    if (request.url.find("/abort?") == std::string::npos) _waiting.push_back(std::move(onDone));
    return 1;
  }
  // The number can be ignored, because Send gives every request the same one.
  void Abort(RequestId) override { _waiting.clear(); }
  void Poll() override {}

  std::size_t waiting() const { return _waiting.size(); }

  void Answer(const HttpResponse& response) {
    // Taken off the queue before it is called, since the callback may send the next request and so
    // change the queue.
    const Callback onDone = std::move(_waiting.front());
    _waiting.pop_front();
    onDone(response);
  }

 private:
  std::deque<Callback> _waiting;
};

HttpResponse ResponseOf(std::string_view status, std::string_view body) {
  if (status == "timeout") return {.state = HttpState::TimedOut};
  if (status == "refused") return {.state = HttpState::Error};
  // A status that is not a number counts as kHttpOk, so arbitrary bytes still reach the hub as a
  // reply.
  return {.status = ParseInteger(status).value_or(kHttpOk), .body = std::string(body)};
}

}  // namespace

void Hub(std::string_view input) {
  ScriptedHttp http;
  SimulatedClock clock;
  HubConnection hub(http, clock, {.url = "https://push/signalr", .hub = "Hub"});
  const auto reopen = [&hub] {
    hub.Close();
    hub.Open();
  };
  hub.onError = [&hub](const std::string&) { hub.Reconnect(); };
  hub.On("Listen", [](const auto&) {});
  // Lets a reply close and open the hub from within its own handler.
  hub.On("Reopen", [&](const auto&) { reopen(); });
  hub.Open();

  while (!input.empty()) {
    std::string_view line = TakeUntil('\n', input);
    const std::string_view status = TakeUntil(' ', line);
    if (status == "reopen") {
      reopen();
    } else {
      http.Answer(ResponseOf(status, line));
    }
    // The steps double, so `waited` runs 0, 1, 3, 7 and on to 511; after the tenth step it is
    // 1023, and the check throws.
    for (double waited = 0, step = 1; http.waiting() == 0; waited += step, step *= 2) {
      Require(waited < kLongestSilenceSeconds, "the connection never stops listening");
      clock.Advance(step);
      hub.Poll();
    }
    Require(http.waiting() == 1, "one request is out at a time");
  }
}

}  // namespace zerrow::fuzz
