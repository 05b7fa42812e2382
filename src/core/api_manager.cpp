/*
 * Runs each request as an Exchange shared by a routine and an HTTP callback. Begin opens the
 * exchange and sends; the callback, ProcessRequestResponse, judges the outcome and stores a usable
 * reply; the routine in Transact then wakes, runs the handler and closes the exchange. Close is
 * the one place that ends an exchange, which keeps the count of open ones right. That count and
 * the play being held decide when CanSendToServer becomes true again.
 */
#include "core/api_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/device_time.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/device.h"
#include "platform/services/json.h"
#include "shell/firebase_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;

void ShowPopup(PopupType type) { PopupManager::instance().ShowPopup(type); }

// Purchases carry tokens and receipts, in both directions.
std::string Loggable(API_METHOD kind, const std::string& body) {
  const bool isSecret = kind == API_METHOD::PURCHASE_TOKEN || kind == API_METHOD::VALIDATE_PURCHASE;
  return isSecret ? "" : body;
}

// Any status is for the handler to judge but these two, which get their popup here.
bool AcceptStatus(API_METHOD kind, int status) {
  // GET_CHALLENGES passes even with a 404, and a 500 passes for every kind but GET_SETTINGS. This
  // test comes first, so a 404 on the settings shows CONNECTION_ERROR, while a 503 shows API_DOWN.
  if (status == kHttpNotFound && kind != API_METHOD::GET_CHALLENGES) {
    Brelix::Log("Request Finished but StatusCode 404!");
    ShowPopup(PopupType::CONNECTION_ERROR);
    return false;
  }
  if (status != kHttpOk && kind == API_METHOD::GET_SETTINGS) {
    Brelix::Log("Request Finished but StatusCode not 200 in GET SETTINGS!");
    ShowPopup(PopupType::API_DOWN);
    return false;
  }
  return true;
}

void ReportTransportFailure(const HttpResponse& response) {
  switch (response.state) {
    case HttpState::Error:
      FirebaseManager::LogEvent("http_error");
      Brelix::Log("Error de conexion");
      ShowPopup(PopupType::CONNECTION_ERROR);
      Brelix::LogWarning("Request Finished with Error! " +
                         (response.error.empty() ? "No Exception" : response.error));
      break;
    // The one failure that is logged without a popup.
    case HttpState::Aborted:
      FirebaseManager::LogEvent("http_aborted");
      Brelix::LogWarning("Request Aborted!");
      break;
    case HttpState::ConnectionTimedOut:
      FirebaseManager::LogEvent("http_connection_timed_out");
      ShowPopup(PopupType::CONNECTION_ERROR);
      Brelix::LogWarning("Connection Timed Out!");
      break;
    case HttpState::TimedOut:
      FirebaseManager::LogEvent("http_timed_out");
      ShowPopup(PopupType::CONNECTION_ERROR);
      Brelix::LogWarning("Processing the request Timed Out!");
      break;
    // The caller comes here only with unfinished requests; the case keeps the switch complete.
    case HttpState::Finished:
      break;
  }
}

}  // namespace

const char* ToString(API_METHOD kind) {
  // Indexed by the enumerator's value, so the order must match the declaration of API_METHOD, and
  // a new kind needs its name at the same position.
  constexpr const char* kNames[] = {"COLLECT_CHALLENGE",
                                    "COLLECT_MISSION",
                                    "DELETE_NOTIFICATION",
                                    "GET_CHALLENGES",
                                    "GET_INIT_STATUS",
                                    "GET_PLAY_RESULT",
                                    "GET_RECURRING",
                                    "GET_REFRESH_STATUS",
                                    "GET_SETTINGS",
                                    "GET_STATUS",
                                    "PURCHASE_TOKEN",
                                    "VALIDATE_PURCHASE",
                                    "VALIDATE_VIDEOADSTATE",
                                    "FORGET_IT",
                                    "PING"};
  return kNames[static_cast<int>(kind)];
}

// Keeps a send whose routine dies with its scene from leaving the client busy for good.
class APIManager::DropOnExit {
 public:
  DropOnExit(APIManager& client, Exchange& exchange) : _client(client), _exchange(exchange) {}
  DropOnExit(const DropOnExit&) = delete;

  ~DropOnExit() {
    // After a normal end the exchange is closed already and Close ignores this call. The client is
    // tested because it may have been destroyed before the routine.
    if (_client) _client->Close(_exchange, Exchange::State::Dropped);
  }

 private:
  Ref<APIManager> _client;
  Exchange& _exchange;
};

APIManager::APIManager() {
  const Device& device = *services().device;
  userAgent = {
      .IP = device.IPv4Address(), .OS = device.OperatingSystem(), .Device = device.Model()};
  // Written once, as the same JSON goes out as the User-Agent of every request.
  userAgentString = json::Write(userAgent);
  androidSecureIdentifier = device.SecureId();
  _osVersion = std::to_string(device.SdkLevel());
}

Routine APIManager::SendToServer(GameRequest gameRequest, API_METHOD requestMethodName, Data data) {
  // The null pointer tells Transact that the caller cannot deal with a failure.
  return Transact(std::move(gameRequest), requestMethodName, std::move(data), nullptr);
}

Routine APIManager::TrySendToServer(GameRequest gameRequest, API_METHOD requestMethodName,
                                    bool* handled, Data data) {
  return Transact(std::move(gameRequest), requestMethodName, std::move(data), handled);
}

Routine APIManager::Transact(GameRequest gameRequest, API_METHOD kind, Data data, bool* handled) {
  using enum Exchange::State;
  const auto exchange = Begin(std::move(gameRequest), kind, std::move(data));
  // Declared after `exchange`, so it is destroyed first and its reference stays valid.
  const DropOnExit guard(*this, *exchange);

  co_await WaitUntil([&] { return exchange->state != Waiting; });
  // The handler runs here and not in the callback, so a reply whose routine has died is never
  // handled. The exchange stays open meanwhile, which keeps the client busy until the handler is
  // done. A play abandoned during the wait is already Failed and skips this.
  if (exchange->state == Answered) Close(*exchange, ProcessRequest(*exchange) ? Handled : Failed);

  if (handled) {
    *handled = exchange->state == Handled;
  } else if (exchange->state == Failed) {
    // A condition that never holds parks the routine, and the caller with it, until it is
    // destroyed. A Dropped exchange does not come here and ends normally.
    co_await WaitUntil([] { return false; });
  }
}

std::shared_ptr<APIManager::Exchange> APIManager::Begin(GameRequest gameRequest, API_METHOD kind,
                                                        Data data) {
  Brelix::Log("Sending: " + Loggable(kind, gameRequest.RequestString));
  auto exchange = std::make_shared<Exchange>(Exchange{kind, std::move(data)});
  // All the bookkeeping is done before Send, so that the callback finds it in place however soon
  // it runs.
  CanSendToServer = false;
  ++_openExchanges;
  // Remembered so that Close keeps the client busy after the reply, until the slot has staged the
  // play.
  if (kind == GET_PLAY_RESULT) _play = exchange;
  // Until the next usable reply, GetServerTime falls back on the device's clock.
  _serverResponse.reset();

  services().http->Send(BuildRequest(std::move(gameRequest)),
                        [self = Ref(this), exchange](const HttpResponse& response) {
                          if (self) self->ProcessRequestResponse(*exchange, response);
                        });
  return exchange;
}

HttpRequest APIManager::BuildRequest(GameRequest gameRequest) {
  const GameManager& game = GameManager::instance();
  // Game "bar" at device version "1.4" gives "bar-android-1.4.0".
  const std::string build =
      fmt::format("{0}-{1}-{2}", game.gameName, "android", GetApplicationVersion());
  HttpHeaders headers = {{"DeviceInfo", game.config.apiKey},
                         {"AppVersion", build},
                         {"User-Agent", userAgentString},
                         {"OSVersion", _osVersion},
                         {"DeviceUniqueIdentifier", androidSecureIdentifier}};
  if (gameRequest.Method == HttpMethod::Post) {
    headers.push_back({"Content-Type", "application/json; charset=UTF-8"});
  }
  Brelix::Log(fmt::format("DeviceUniqueIdentifier: {} - SDK OS Version: {}",
                          androidSecureIdentifier, _osVersion));
  Brelix::Log("BuildVersion: " + build);
  return {.method = gameRequest.Method,
          .url = std::move(gameRequest.UrlAction),
          .headers = std::move(headers),
          .body = std::move(gameRequest.RequestString),
          .connectTimeoutSeconds = _ConnectionTS,
          .totalTimeoutSeconds = _TimeOutTS};
}

void APIManager::ProcessRequestResponse(Exchange& exchange, const HttpResponse& response) {
  const API_METHOD kind = exchange._requestMethodName;
  const bool isFinished = response.state == HttpState::Finished;
  Brelix::Log(fmt::format("RequestResponse State: {} - Req is Error: {}", ToString(response.state),
                          BoolText(response.state == HttpState::Error)));
  Brelix::Log(fmt::format("Request Method Name Process Request: {}", ToString(kind)));
  if (isFinished) Brelix::Log(fmt::format("Status: {}", response.status));

  // Failed challenges must not stop the game, so this exchange is Dropped and not Failed: its
  // routine ends and the client can become free.
  if (!isFinished && kind == GET_CHALLENGES) {
    ReportChallengesFailure(exchange);
    exchange._requestMethodName = FORGET_IT;
    Close(exchange, Exchange::State::Dropped);
  } else if (!isFinished) {
    ReportTransportFailure(response);
    Close(exchange, Exchange::State::Failed);
  } else if (!AcceptStatus(kind, response.status)) {
    // A reply that comes after its routine died or its play was abandoned finds the exchange
    // closed and is discarded.
    Close(exchange, Exchange::State::Failed);
  } else if (exchange.IsOpen()) {
    Brelix::Log("Request Finished Successfully!\n" + Loggable(kind, response.body));
    // The exchange keeps its own copy because sends may overlap; the shared one only serves
    // GetServerTime.
    _serverResponse = exchange.reply = response;
    exchange.state = Exchange::State::Answered;
  }
}

void APIManager::ReportChallengesFailure(const Exchange& exchange) {
  // The data marks the start-up call, where a flag takes the place of the popup.
  if (exchange.HasAdditionalData()) {
    Brelix::Log("Challenges arent working ...");
    challengesNotWorking = true;
  } else {
    Brelix::Log("Missions are not available");
    ShowPopup(PopupType::MISSION_NOT_AVAILABLE);
  }
}

// Only the first outcome counts; later calls do nothing, so the count drops once per exchange.
// With two ordinary sends open, handling the first leaves 1 and the client busy, and handling the
// second leaves 0 and frees it.
void APIManager::Close(Exchange& exchange, Exchange::State outcome) {
  if (!exchange.IsOpen()) return;
  exchange.state = outcome;
  --_openExchanges;
  // A dropped play will never be staged, so nothing else would release its hold.
  if (outcome == Exchange::State::Dropped && _play.get() == &exchange) _play.reset();
  // A failure never frees the client by itself. A handled play does not either, as `_play` is
  // still set until SendToServerTrue.
  if (outcome != Exchange::State::Failed && _openExchanges == 0 && !_play) CanSendToServer = true;
}

// Frees the client at once, without looking at how many other exchanges are open.
void APIManager::SendToServerTrue() {
  _play.reset();
  CanSendToServer = true;
}

void APIManager::AbandonPlay() {
  // Failed and not Dropped, so that the client is not freed here and a routine from SendToServer
  // does not carry on with its caller. If the reply was handled already this does nothing, and
  // clearing tiradaIsReady below keeps the result from being staged.
  if (_play) Close(*_play, Exchange::State::Failed);
  _play.reset();
  tiradaIsReady = false;
}

DateTime APIManager::GetServerTime() const {
  if (_serverResponse) return DateOf(*_serverResponse);
  Brelix::Log("_server response null!", Brelix::Red);
  return DeviceNow();
}

DateTime APIManager::DateOf(const HttpResponse& reply) {
  const std::string date = FindHeader(reply.headers, "Date").value_or("");
  // A missing or unreadable Date header gives the device's time.
  return ParseDateTime(date).value_or(DeviceNow());
}

const std::string& APIManager::GetApplicationVersion() {
  // Read on first use and kept; "1.4" becomes "1.4.0".
  if (_appVersion.empty()) _appVersion = services().device->AppVersion() + ".0";
  return _appVersion;
}

}  // namespace zerrow
