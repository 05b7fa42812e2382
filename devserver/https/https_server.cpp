#include "devserver/https/https_server.h"

#include <httplib.h>

namespace devserver {
namespace {

using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";
constexpr auto kLongestHold = 25s;  // Of a hub poll; just within the game's time-out.
constexpr auto kHoldRecheck = 1s;
constexpr int kWorkers = 32;         // Each held poll and each open connection takes one.
constexpr int kPatienceSeconds = 1;  // With a silent connection, which stopping waits for.
constexpr std::size_t kLargestBody = 64 * 1024;

// A restart can take the port back at once, but a second server cannot share it, as it could with
// the library's own options.
void ReuseAddress(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpsServer::HttpsServer(const ServerOptions& options)
    : _credentials(LoadOrMakeCredentials(options.dataDir)),
      _onRequest(options.onRequest),
      _backend({.seed = options.seed, .dataDir = options.dataDir, .apiKey = _credentials.apiKey}),
      _server(std::make_unique<httplib::SSLServer>(_credentials.certificateFile.c_str(),
                                                   _credentials.keyFile.c_str())) {
  if (!_server->is_valid()) throw std::runtime_error("cannot use " + _credentials.certificateFile);

  const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    Reply reply = Answer({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
    out.status = reply.status;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
    out.body = std::move(reply.body);
  };
  _server->Get(".*", serve).Post(".*", serve).Delete(".*", serve);
  Bind(options.port);
  _backend.settings() = options.settings;
  _backend.settings().address = "https://localhost:" + std::to_string(_port);
  _clientConfigFile = WriteClientConfig(options.dataDir, _credentials, _port);

  _listener = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();  // Until then stop() would do nothing.
}

HttpsServer::~HttpsServer() {
  WithBackend([this](Backend&) { _stopping = true; });
  _server->stop();
  _listener.join();
}

void HttpsServer::Bind(int port) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  _server->set_socket_options(ReuseAddress)
      .set_tcp_nodelay(true)
      .set_keep_alive_timeout(kPatienceSeconds)
      .set_read_timeout(2 * kPatienceSeconds)
      .set_payload_max_length(kLargestBody);
  if (port == 0) {
    _port = _server->bind_to_any_port(kLoopback);
  } else if (_server->bind_to_port(kLoopback, port)) {
    _port = port;
  }
  if (_port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

Reply HttpsServer::Answer(const Request& request) {
  std::unique_lock lock(_mutex);
  if (_onRequest) _onRequest(request);
  const auto deadline = std::chrono::steady_clock::now() + kLongestHold;
  Reply reply = _backend.Handle(request);
  while (reply.quiet && !_stopping && std::chrono::steady_clock::now() < deadline) {
    _maybeNews.wait_for(lock, kHoldRecheck);
    reply = _backend.Handle(request);
  }
  _maybeNews.notify_all();
  return reply;
}

}  // namespace devserver
