#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/http_client.h"

namespace zerrow {

// Listens to one hub of a classic SignalR server (protocol 1.5) by long polling. Its owner polls
// it once a frame. Events and calls arrive from that poll or from the HTTP client's.
//
// After a failure it raises onError and rests until Reconnect(), which the handler may call there
// and then: the first new attempt goes out at once, and the pause before each further one doubles
// from a second up to thirty. A reconnection that fails again before a poll or a reconnect has
// got a good reply is one more failure in a row, unless the hub kept it five seconds and then
// refused its session. While such a run goes on, onReconnected waits for a reconnection that
// holds or, once in the run, for one that lasts five seconds.
class HubConnection final : public Pollable {
 public:
  enum class State { Closed, Connecting, Connected, Reconnecting, Failed };

  struct Options {
    std::string url;  // Up to and including "/signalr".
    std::string hub;
    std::vector<std::pair<std::string, std::string>> query = {};
    double requestTimeoutSeconds = 30;  // A poll that outlasts it is simply sent again.
  };

  // Each argument comes as text: a string's content, or else its JSON.
  using MethodHandler = std::function<void(const std::vector<std::string>& arguments)>;

  HubConnection(HttpClient& http, const Clock& clock, Options options);
  ~HubConnection() override;

  // Names compare without case; calls of other methods and other hubs are ignored.
  void On(const std::string& method, MethodHandler handler);

  void Open();       // When closed.
  void Reconnect();  // When failed.
  void Close();      // Tells the server, and raises nothing more.
  void Poll() override;

  State state() const { return _state; }

  std::function<void(const std::string& reason)> onError;
  std::function<void()> onReconnecting;
  std::function<void()> onReconnected;  // Calls may have been missed meanwhile.

 private:
  // What the server knows this connection by, and how far it has got.
  struct Session {
    std::string token;
    double disconnectSeconds = 0;
    std::string cursor = {};
    std::string groupsToken = {};
    bool started = false;
  };

  struct Wait {
    DateTime since;
    double seconds;
  };

  using ReplyHandler = void (HubConnection::*)(const HttpResponse&);

  void SendNext();
  void SendNextAfter(double seconds);
  void Send(const char* action, HttpMethod method, ReplyHandler handler, std::string form = {});
  HttpRequest Request(const char* action, HttpMethod method, std::string form) const;

  void OnNegotiated(const HttpResponse& response);
  void OnStarted(const HttpResponse& response);
  void OnMessages(const HttpResponse& response);
  void Dispatch(const std::string& call);

  void BecomeConnected();
  void ReportLasting();
  void Hold();
  bool Succeeded(const HttpResponse& response);
  void Fail(const std::string& reason);
  bool IsOver(const std::optional<Wait>& wait) const;

  HttpClient& _http;
  const Clock& _clock;
  Options _options;
  std::map<std::string, MethodHandler> _methods;  // By lower-case name.

  State _state = State::Closed;
  std::optional<Session> _session;
  int _failures = 0;  // In a row, since the connection last held.
  // A reconnection among them did not hold, so the one under way is reported once it holds.
  bool _unsteady = false;
  bool _reportedLasting = false;         // A reconnection among them was reported for lasting.
  std::optional<Wait> _nextRequest;      // The pause before it.
  std::optional<Wait> _reconnectProof;   // How long a reconnect must stay open to count.
  std::optional<Wait> _probation;        // How long a reconnection must last to count.
  std::optional<Wait> _sessionLifetime;  // How long the server keeps a lost session.
  // The last request. Callbacks hold it weakly, so that closing silences them.
  std::shared_ptr<HttpClient::RequestId> _request;
};

}  // namespace zerrow
