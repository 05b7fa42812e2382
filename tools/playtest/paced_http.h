#pragma once

#include <memory>
#include <utility>

#include "platform/services/http_client.h"

namespace zerrow {

// Wraps a real client, and tells when simulated time must wait for the real world.
class PacedHttp final : public HttpClient {
 public:
  explicit PacedHttp(std::unique_ptr<HttpClient> inner) : _inner(std::move(inner)) {}

  // A hub poll is held for minutes, and nothing waits for it.
  bool IsBusy() const { return _outstanding > 0; }

  RequestId Send(HttpRequest request, Callback onDone) override {
    const auto goesTo = [&](const char* path) { return request.url.find(path) != std::string::npos; };
    const int weight = goesTo("/signalr/poll") || goesTo("/signalr/reconnect") ? 0 : 1;
    _outstanding += weight;
    return _inner->Send(std::move(request),
                        [this, weight, onDone = std::move(onDone)](const HttpResponse& response) {
                          _outstanding -= weight;
                          onDone(response);
                        });
  }
  void Abort(RequestId id) override { _inner->Abort(id); }
  void Poll() override { _inner->Poll(); }

 private:
  std::unique_ptr<HttpClient> _inner;
  int _outstanding = 0;
};

}  // namespace zerrow
