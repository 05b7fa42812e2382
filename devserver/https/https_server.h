#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "devserver/backend.h"
#include "devserver/https/credentials.h"

namespace httplib {
class SSLServer;
}

namespace devserver {

struct ServerOptions {
  std::string dataDir;
  int port = 0;  // 0 picks a free one.
  std::uint64_t seed = 1;
  Settings settings = {};  // Those that the backend starts with; its address is set here.
  // Hears each request before it is answered, on one of the server's threads, one at a time.
  std::function<void(const Request&)> onRequest = {};
};

// A Backend behind HTTPS on the loopback address. It listens, on threads of its own, from its
// construction to its destruction, and has written "client.json" by the time it is constructed.
class HttpsServer {
 public:
  // Throws when the data folder or the port cannot be used.
  explicit HttpsServer(const ServerOptions& options);
  ~HttpsServer();

  int port() const { return _port; }
  const std::string& clientConfigFile() const { return _clientConfigFile; }

  // Runs `use(Backend&)` between requests.
  template <typename Use>
  auto WithBackend(Use use) {
    const std::scoped_lock lock(_mutex);
    _maybeNews.notify_all();
    return use(_backend);
  }

 private:
  void Bind(int port);
  Reply Answer(const Request& request);

  Credentials _credentials;
  std::function<void(const Request&)> _onRequest;
  std::mutex _mutex;  // Guards the backend and _stopping.
  std::condition_variable _maybeNews;
  Backend _backend;
  bool _stopping = false;
  std::unique_ptr<httplib::SSLServer> _server;
  int _port = 0;
  std::string _clientConfigFile;
  std::thread _listener;
};

}  // namespace devserver
