#include "platform/services/hub_connection.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/services/json.h"
#include "platform/services/url.h"

namespace zerrow {
namespace {

constexpr char kProtocol[] = "1.5";
constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 30;
constexpr double kReconnectProofSeconds = 1;
constexpr double kHoldSeconds = 5;
constexpr double kLongestPauseSeconds = 300;
constexpr int kFirstServerError = 500;

struct HubName {
  std::string name;
  JSON_FIELDS(name)
};

struct Negotiation {
  std::string ConnectionToken;
  std::string ProtocolVersion;
  double DisconnectTimeout = 30;
  JSON_FIELDS(ConnectionToken, ProtocolVersion, DisconnectTimeout)
};

struct StartReply {
  std::string Response;
  JSON_FIELDS(Response)
};

struct PollReply {
  std::optional<std::string> C;  // The cursor.
  std::optional<std::string> G;  // The groups token.
  std::vector<RawJson> M;        // The calls.
  int S = 0;                     // 1: the transport is ready.
  int T = 0;                     // 1: make the next request a reconnect.
  double L = 0;                  // Milliseconds to wait before it.
  std::optional<std::string> E;  // A fatal error.
  JSON_FIELDS(C, G, M, S, T, L, E)
};

struct Call {
  std::string H;
  std::string M;
  std::vector<RawJson> A;
  JSON_FIELDS(H, M, A)
};

// The first new attempt goes out at once; the pause before each further one doubles.
double RetrySeconds(int failures) {
  if (failures <= 1) return 0;
  return std::min(std::ldexp(kFirstRetrySeconds, failures - 2), kLongestRetrySeconds);
}

std::string LowerCase(std::string text) {
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
  return text;
}

// A server writes blanks while it holds a poll, and may end with nothing more.
std::optional<PollReply> ReadPollReply(const std::string& body) {
  if (body.find_first_not_of(" \t\r\n") == std::string::npos) return PollReply{};
  return json::Read<PollReply>(body);
}

}  // namespace

HubConnection::HubConnection(HttpClient& http, const Clock& clock, Options options)
    : _http(http), _clock(clock), _options(std::move(options)) {}

HubConnection::~HubConnection() { Close(); }

void HubConnection::On(const std::string& method, MethodHandler handler) {
  _methods[LowerCase(method)] = std::move(handler);
}

void HubConnection::Open() {
  if (_state != State::Closed) return;
  _state = State::Connecting;
  _failures = 0;
  _unsteady = _reportedLasting = false;
  SendNext();
}

void HubConnection::Reconnect() {
  if (_state != State::Failed) return;
  _state = State::Reconnecting;
  SendNextAfter(RetrySeconds(_failures));
  if (onReconnecting) onReconnecting();
}

void HubConnection::Close() {
  if (_request) _http.Abort(*_request);
  if (_session) _http.Send(Request("abort", HttpMethod::Post, {}), [](const HttpResponse&) {});
  _state = State::Closed;
  _request.reset();
  _session.reset();
  _nextRequest = _reconnectProof = _sessionLifetime = _probation = std::nullopt;
}

void HubConnection::Poll() {
  if (IsOver(_nextRequest)) SendNext();
  if (IsOver(_reconnectProof)) BecomeConnected();
  if (_unsteady && !_reportedLasting && IsOver(_probation)) ReportLasting();
}

void HubConnection::SendNext() {
  _nextRequest.reset();
  if (IsOver(_sessionLifetime)) {
    _sessionLifetime.reset();
    _session.reset();
  }
  if (!_session) return Send("negotiate", HttpMethod::Get, &HubConnection::OnNegotiated);

  std::string form = "messageId=" + UrlEscape(_session->cursor);
  if (!_session->groupsToken.empty()) form += "&groupsToken=" + UrlEscape(_session->groupsToken);
  const bool reconnects = _state == State::Reconnecting && _session->started;
  if (reconnects) _reconnectProof = {_clock.Now(), kReconnectProofSeconds};
  Send(reconnects ? "reconnect" : "poll", HttpMethod::Post, &HubConnection::OnMessages, form);
}

void HubConnection::SendNextAfter(double seconds) {
  if (seconds <= 0) return SendNext();
  _nextRequest = {_clock.Now(), seconds};
}

void HubConnection::Send(const char* action, HttpMethod method, ReplyHandler handler,
                         std::string form) {
  _request = std::make_shared<HttpClient::RequestId>();
  const auto onDone = [this, handler, request = std::weak_ptr(_request)](const auto& response) {
    if (!request.expired()) (this->*handler)(response);
  };
  *_request = _http.Send(Request(action, method, std::move(form)), onDone);
}

HttpRequest HubConnection::Request(const char* action, HttpMethod method, std::string form) const {
  auto query = _options.query;
  query.emplace_back("connectionData", json::Write(std::vector{HubName{LowerCase(_options.hub)}}));
  if (_session) {
    query.emplace_back("transport", "longPolling");
    query.emplace_back("connectionToken", _session->token);
  }
  HttpRequest request{
      .method = method,
      .url = fmt::format("{}/{}?clientProtocol={}", _options.url, action, kProtocol),
      .body = std::move(form),
      .totalTimeoutSeconds = _options.requestTimeoutSeconds};
  for (const auto& [name, value] : query) {
    request.url += fmt::format("&{}={}", UrlEscape(name), UrlEscape(value));
  }
  if (method == HttpMethod::Post) {
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}};
  }
  return request;
}

void HubConnection::OnNegotiated(const HttpResponse& response) {
  if (!Succeeded(response)) return;
  const auto reply = json::Read<Negotiation>(response.body);
  if (!reply || reply->ConnectionToken.empty() || reply->ProtocolVersion != kProtocol) {
    return Fail("The negotiation's reply cannot be used");
  }
  _session = {.token = reply->ConnectionToken, .disconnectSeconds = reply->DisconnectTimeout};
  Send("connect", HttpMethod::Post, &HubConnection::OnMessages);
}

void HubConnection::OnStarted(const HttpResponse& response) {
  if (!Succeeded(response)) return;
  const auto reply = json::Read<StartReply>(response.body);
  if (!reply || reply->Response != "started") return Fail("The server did not start the hub");
  _session->started = true;
  const std::weak_ptr stillOpen = _request;
  BecomeConnected();
  if (!stillOpen.expired()) SendNext();
}

// The reply to a connect, a poll or a reconnect.
void HubConnection::OnMessages(const HttpResponse& response) {
  if (response.state == HttpState::TimedOut && _state == State::Connected) return SendNext();
  if (!Succeeded(response)) return;
  const auto reply = ReadPollReply(response.body);
  if (!reply) return Fail("A poll's reply cannot be read");
  if (reply->E) {
    _session.reset();
    return Fail(*reply->E);
  }
  _session->cursor = reply->C.value_or(_session->cursor);
  _session->groupsToken = reply->G.value_or(_session->groupsToken);

  const std::weak_ptr stillOpen = _request;
  if (_session->started) Hold();
  for (const RawJson& call : reply->M) {
    if (!stillOpen.expired()) Dispatch(call.text);
  }
  if (stillOpen.expired()) return;

  if (!_session->started && reply->S) {
    return Send("start", HttpMethod::Get, &HubConnection::OnStarted);
  }
  const bool mustReconnect = _session->started && reply->T;
  if (mustReconnect) _state = State::Reconnecting;
  SendNextAfter(std::min(reply->L / 1000, kLongestPauseSeconds));
  if (mustReconnect && onReconnecting) onReconnecting();
}

void HubConnection::Dispatch(const std::string& text) {
  const auto call = json::Read<Call>(text);
  if (!call || LowerCase(call->H) != LowerCase(_options.hub)) return;
  const auto method = _methods.find(LowerCase(call->M));
  if (method == _methods.end()) return;

  std::vector<std::string> arguments;
  for (const RawJson& argument : call->A) {
    arguments.push_back(json::Read<std::string>(argument.text).value_or(argument.text));
  }
  method->second(arguments);
}

// The first connection holds. A reconnection is on probation until a poll or a reconnect gets a
// good reply.
void HubConnection::BecomeConnected() {
  const bool wasReconnecting = _state == State::Reconnecting;
  _state = State::Connected;
  _reconnectProof = _sessionLifetime = std::nullopt;
  if (!wasReconnecting) return Hold();
  _probation = {_clock.Now(), kHoldSeconds};
  // After one that did not hold, this one is reported once it holds.
  if (!_unsteady && onReconnected) onReconnected();
}

// Lasting alone does not make a reconnection hold: behind a failing gateway, every reconnect may
// stay open for long and then fail. A healthy hub keeps a quiet one open too, though, so after a
// reconnection that did not hold, one that lasts is reported, once in a run of failures.
void HubConnection::ReportLasting() {
  _reportedLasting = true;
  _unsteady = false;
  if (onReconnected) onReconnected();
}

// A good reply ends the run of failures, and reports a reconnection that has not been.
void HubConnection::Hold() {
  if (_state == State::Reconnecting) BecomeConnected();
  _failures = 0;
  _probation.reset();
  _reportedLasting = false;
  if (std::exchange(_unsteady, false) && onReconnected) onReconnected();
}

// Fails the connection unless the reply is a 200. A 4xx means that the token was refused.
bool HubConnection::Succeeded(const HttpResponse& response) {
  if (response.state != HttpState::Finished) {
    Fail(fmt::format("{}: {}", ToString(response.state), response.error));
    return false;
  }
  if (response.status == kHttpOk) return true;
  if (response.status >= kHttpBadRequest && response.status < kFirstServerError) _session.reset();
  Fail(fmt::format("Status {}", response.status));
  return false;
}

void HubConnection::Fail(const std::string& reason) {
  // The hub kept this reconnection until it forgot the session itself, as after a restart: it was
  // up, so the reconnection held, and the next one, on a new session, is reported at once.
  if (_state == State::Connected && !_session && IsOver(_probation)) {
    _unsteady = false;
    Hold();
  }
  // A reconnection that fails on probation is one more failure in a row.
  if (_probation) _unsteady = true;
  _probation.reset();
  _state = State::Failed;
  ++_failures;
  _reconnectProof.reset();
  if (!_session || !_session->started) {
    _session.reset();
    _sessionLifetime.reset();
  } else if (!_sessionLifetime) {
    _sessionLifetime = {_clock.Now(), _session->disconnectSeconds};
  }
  if (onError) onError(reason);
}

// A device clock that was set back ends the wait, rather than stretch it.
bool HubConnection::IsOver(const std::optional<Wait>& wait) const {
  if (!wait) return false;
  const double waited = ToSeconds(_clock.Now() - wait->since);
  return waited >= wait->seconds || waited < 0;
}

}  // namespace zerrow
