#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services/http_client.h"

namespace zerrow {

// Stands between the game and its HTTP client, and tells what goes by.
class WatchedHttp final : public HttpClient {
 public:
  using Watcher = std::function<void(const std::string& url, const HttpResponse&)>;

  // `watcher` hears each response before the game does, whenever it is set.
  WatchedHttp(HttpClient& inner, const Watcher& watcher) : _inner(inner), _watcher(watcher) {}

  // Hub polls aside, which are held for minutes and which nothing waits for.
  bool IsBusy() const { return _outstanding > 0; }

  RequestId Send(HttpRequest request, Callback onDone) override {
    const std::string url = request.url;
    const bool isHeld =
        url.find("/signalr/poll") != url.npos || url.find("/signalr/reconnect") != url.npos;
    _outstanding += !isHeld;
    return _inner.Send(std::move(request), [=, this](const HttpResponse& response) {
      _outstanding -= !isHeld;
      if (_watcher) _watcher(url, response);
      onDone(response);
    });
  }
  void Abort(RequestId id) override { _inner.Abort(id); }
  void Poll() override { _inner.Poll(); }

 private:
  HttpClient& _inner;
  const Watcher& _watcher;
  int _outstanding = 0;
};

}  // namespace zerrow
