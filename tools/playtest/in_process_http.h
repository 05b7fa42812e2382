#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string_view>

#include "devserver/backend.h"
#include "platform/services/clock.h"
#include "platform/services/http_client.h"

namespace zerrow {

// What an interceptor does to one request. Left as it is, nothing.
struct Interference {
  bool reachesServer = true;  // With a response too: the server acts, and its reply is lost.
  std::optional<HttpResponse> response = {};     // In place of the server's.
  std::function<void(HttpResponse&)> edit = {};  // Applied to the server's.
  double delaySeconds = 0;  // On the way back; beyond the request's time-out, it times out.

  // A reply that does not come from the server, which never hears the request.
  static Interference Reply(int status, std::string body = {});
  // A time-out takes as long as the request allows; the other failures come at once.
  static Interference Fail(HttpState state, bool afterServerActed = false);
  static Interference Delay(double seconds);
  static Interference Edit(std::function<void(HttpResponse&)> edit);
};

// Carries the game's requests to a backend in the same process, on the game's clock. The server
// acts halfway through the latency, and a hub poll is held until there is news or it times out.
class InProcessHttp final : public HttpClient {
 public:
  using Interceptor = std::function<Interference(const HttpRequest&)>;

  struct Exchange {
    RequestId id = 0;
    DateTime sentAt;
    HttpRequest request;
    std::optional<HttpResponse> response = {};  // Once it has ended.
  };

  static constexpr double kLatencySeconds = 0.06;
  static constexpr std::size_t kDefaultLogLimit = 500;

  InProcessHttp(devserver::Backend& backend, const Clock& clock)
      : _backend(backend), _clock(clock) {}

  RequestId Send(HttpRequest request, Callback onDone) override;
  void Abort(RequestId id) override;
  void Poll() override;

  // Asked about every request, the hub's included, as it is sent. An empty one removes it.
  void SetInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }
  // Interferes with the next request whose URL contains the text, ahead of the interceptor.
  void InterceptOnce(std::string urlPart, Interference interference);

  // The latest requests, the oldest first. A limit of 0 keeps none.
  const std::deque<Exchange>& log() const { return _log; }
  std::vector<Exchange> Logged(std::string_view urlPart) const;
  void ClearLog() { _log.clear(); }
  void SetLogLimit(std::size_t limit) { _logLimit = limit; }

  // Whether any request but the hub's is outstanding.
  bool IsBusy() const;

 private:
  struct Transfer {
    RequestId id;
    HttpRequest request;
    Callback onDone;
    Interference interference;
    DateTime deadline;
    DateTime due;  // When the server is next asked or, once there is a response, when it arrives.
    std::optional<HttpResponse> response = {};
  };

  Interference InterferenceFor(const HttpRequest& request);
  void Serve(Transfer& transfer, DateTime now);

  devserver::Backend& _backend;
  const Clock& _clock;
  Interceptor _interceptor;
  std::list<std::pair<std::string, Interference>> _oneOffs;
  std::list<Transfer> _transfers;
  RequestId _lastId = 0;
  std::deque<Exchange> _log;
  std::size_t _logLimit = kDefaultLogLimit;
};

}  // namespace zerrow
