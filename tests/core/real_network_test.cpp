/*
 * Runs the game over real sockets and TLS, with the curl client against a development server in
 * the same process. The server writes a client configuration that names its port and certificate,
 * the game is built from that, and Heard keeps what arrived for comparison. Further ports that
 * refuse, stay silent or answer in part produce the failures. Time is real here, so waits are
 * compared with a tolerance and the base classes must be built in order: server first, game after
 * it.
 */
#include <chrono>
#include <mutex>

#include "devserver/https/credentials.h"
#include "devserver/https/https_server.h"
#include "platform/desktop/curl_http_client.h"
#include "tests/core/core_test.h"
#include "tests/support/loopback_port.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_folder.h"

namespace zerrow {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// What reached the server, hub polls aside, in the order it came.
class Heard {
 public:
  // The server may call this from a thread of its own while a test reads, hence the lock here and
  // in requests().
  void Add(const devserver::Request& request) {
    if (request.url.starts_with("/signalr")) return;
    const std::scoped_lock lock(_mutex);
    _requests.push_back(request);
  }

  // Returns a copy, so the caller can go through it after the lock is released.
  std::vector<devserver::Request> requests() {
    const std::scoped_lock lock(_mutex);
    return _requests;
  }

 private:
  std::mutex _mutex;
  std::vector<devserver::Request> _requests;
};

// The order of the members matters. The server writes into the folder and reports to `heard`, so
// both must exist before it and outlast it, and the configuration can be loaded only once the
// server has written its file.
struct RunningServer {
  TempFolder folder;
  Heard heard;
  devserver::HttpsServer server{
      {.dataDir = folder.path(),
       .onRequest = [this](const devserver::Request& request) { heard.Add(request); }}};
  AppConfig config = AppConfig::Load(server.clientConfigFile());
};

// RunningServer comes first among the bases so that `config` is ready when CoreTest is built from
// it, and so that the game is gone before its server.
class OverHttps : protected RunningServer, public CoreTest {
 protected:
  OverHttps() : CoreTest({.config = config, .realNetwork = true}) {}

  // Uses a client of its own, so that the certificate file and the host can vary without the game.
  // The reply is delivered while PollUntil drives the client, never after this returns, which
  // keeps the captured reference valid.
  HttpState Ping(const std::string& host, const std::string& caFile) {
    CurlHttpClient client(caFile);
    std::optional<HttpState> state;
    client.Send({.url = "https://" + host + ":" + std::to_string(server.port()) + "/api/ping"},
                [&](const HttpResponse& response) { state = response.state; });
    PollUntil(client, [&] { return state.has_value(); });
    return state.value();
  }
};

// The headers of the game's API, as the server was given them.
devserver::Headers ApiHeaders(const devserver::Request& request) {
  // Goes by a fixed list of names, so the result has the same order however the headers were sent,
  // and those added by the transport are left out.
  devserver::Headers found;
  for (const char* name : {"DeviceInfo", "AppVersion", "User-Agent", "OSVersion",
                           "DeviceUniqueIdentifier", "Content-Type"}) {
    const std::string value = devserver::HeaderValue(request.headers, name);
    if (!value.empty()) found.emplace_back(name, value);
  }
  return found;
}

TEST_F(OverHttps, TheGameLoadsInOrderAndPlaysWithItsHeaders) {
  AwaitScene("Home");
  AwaitLoaded();
  EXPECT_EQ(state().bank, 100'000);
  EXPECT_FALSE(api().challengesNotWorking);

  Send(APICommands::PreparePlay(state().SendPlay()), APIManager::GET_PLAY_RESULT);
  Await("the result", [] { return api().tiradaIsReady; });
  EXPECT_FALSE(hub().GridIsEmpty());
  EXPECT_FALSE(popup());

  const std::vector<devserver::Request> requests = heard.requests();
  std::vector<std::string> lines;
  for (const auto& request : requests) lines.push_back(request.method + " " + request.url);
  const std::string& code = hub().user.code;
  EXPECT_THAT(lines, ElementsAre("GET /api/ping", "GET /api/settings",
                                 "GET /api/settings/" + hub().osUserId() + "/getStatus",
                                 "GET /api/games/bar/zerrow/" + code + "/getinitstatus",
                                 "GET /api/v2/game/zerrow/" + code,
                                 "POST /api/games/zerrow/" + code + "/play"));

  // The probe goes out bare; the four GETs after it carry the fixed headers, and the POST adds its
  // content type.
  EXPECT_TRUE(ApiHeaders(requests.at(0)).empty());
  const Device& device = game.installation().device;
  const devserver::Headers fixed = {{"DeviceInfo", config.game.apiKey},
                                    {"AppVersion", "zerrow-android-1.0.0"},
                                    {"User-Agent", api().userAgentString},
                                    {"OSVersion", std::to_string(device.SdkLevel())},
                                    {"DeviceUniqueIdentifier", device.SecureId()}};
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(ApiHeaders(requests[i]), fixed) << lines[i];
  devserver::Headers post = fixed;
  post.emplace_back("Content-Type", "application/json; charset=UTF-8");
  EXPECT_EQ(ApiHeaders(requests.at(5)), post);
  EXPECT_EQ(requests.at(5).body, R"({"lines":1,"betsPerLine":500})");
}

TEST_F(OverHttps, OnlyATrustedCertificateForThatHostWillDo) {
  // The host name and the certificate file are varied separately, and each of them alone is enough
  // to make the request fail.
  EXPECT_EQ(Ping("slots-dev.localhost", config.caFile), HttpState::Finished);
  EXPECT_EQ(Ping("slots-dev.localhost", ""), HttpState::Error);
  EXPECT_EQ(Ping("impostor.localhost", config.caFile), HttpState::Error);
}

// Each way in which a request can fail on the wire, as the player and the analytics see it.
TEST_F(OverHttps, EachFailureOnTheWireEndsInItsPopupAndEvent) {
  AwaitLoaded();
  // Never told to listen, so connecting to it is refused at once.
  LoopbackPort closed;
  // Accepts the connection but says nothing, so the TLS handshake never completes and the
  // connection time-out applies.
  LoopbackPort silent;
  silent.Listen();
  LoopbackPort slow;
  slow.Listen();
  const TempFolder elsewhere;
  // Has its own folder and so its own certificate, which the game's configuration does not know.
  const devserver::HttpsServer stranger({.dataDir = elsewhere.path()});

  const struct {
    const char* what;
    std::string url;
    const char* event;
    double seconds;  // Before the request gives up.
  } cases[] = {
      {"refused", closed.Url("https") + "api/x", "http_error", 0},
      {"untrusted", "https://localhost:" + std::to_string(stranger.port()) + "/api/ping",
       "http_error", 0},
      {"silent", silent.Url("https") + "api/x", "http_connection_timed_out",
       APIManager::_ConnectionTS},
      {"slow", slow.Url() + "api/x", "http_timed_out", APIManager::_TimeOutTS},
  };
  for (const auto& [what, url, event, seconds] : cases) {
    SCOPED_TRACE(what);
    const auto eventsBefore = analytics().size();
    const auto sent = std::chrono::steady_clock::now();
    const RoutineHandle send = Send({.UrlAction = url}, APIManager::COLLECT_CHALLENGE);
    // The condition also plays the server. Once the blank line shows that the request is complete,
    // it promises nine bytes and sends two, so the connection counts as made and the total
    // time-out is what ends the request.
    Await("the failure", [&] {
      if (slow.Received().ends_with("\r\n\r\n")) {
        slow.Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}");
      }
      return analytics().size() > eventsBefore;
    });
    EXPECT_EQ(analytics().back().name, event);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - sent;
    EXPECT_NEAR(waited.count(), seconds, 1);
    game.Wait(1);
    EXPECT_EQ(popup(), PopupType::CONNECTION_ERROR);
    EXPECT_TRUE(send.IsRunning()) << "a failed request is never handled";
    EXPECT_FALSE(api().CanSendToServer);
    popups().HidePopup();
    game.Wait(1);
  }
}

// A backend that cannot be reached, or cannot be trusted, is probed five times before the player
// is told.
struct Strangers {
  // A base of the fixture, not a member, because Unreachable() uses both fields while CoreTest is
  // still being constructed.
  LoopbackPort closed;
  TempFolder other;
};

class ProbeOverHttps : protected RunningServer,
                       protected Strangers,
                       public CoreTest,
                       public testing::WithParamInterface<bool> {
 protected:
  // Calls a member function before CoreTest exists; that works because it touches only the bases
  // listed ahead of it.
  ProbeOverHttps() : CoreTest({.config = Unreachable(GetParam()), .realNetwork = true}) {}

  // Pointed at a port that nobody listens on, or trusting another server's certificate.
  AppConfig Unreachable(bool isRefused) {
    AppConfig changed = config;
    if (isRefused) {
      changed.game.backendDomain = "localhost:" + std::to_string(closed.number());
    } else {
      // Makes credentials in another folder, so the game trusts a certificate that is not the
      // server's.
      changed.caFile = devserver::LoadOrMakeCredentials(other.path()).certificateFile;
    }
    return changed;
  }
};

TEST_P(ProbeOverHttps, BacksOffOneTwoFourAndEightSeconds) {
  std::vector<double> times;
  // Captures locals by reference, so it has to be removed before the test returns.
  game.SetWatcher([&](const std::string& url, const HttpResponse& response) {
    EXPECT_EQ(response.state, HttpState::Error);
    if (url.ends_with("/api/ping"))
      times.push_back(ToSeconds(game.clock().Now().time_since_epoch()));
  });
  Await(
      "the popup", [] { return popup() == PopupType::CONNECTION_ERROR; }, 30);
  // Twenty seconds more would reveal a sixth probe.
  game.Wait(20);
  game.SetWatcher({});
  ASSERT_FALSE(times.empty());
  const double first = times.front();
  for (double& time : times) time -= first;
  // Pauses of 1, 2, 4 and 8 seconds add up to these starting points.
  EXPECT_THAT(times, Pointwise(DoubleNear(0.4), {0, 1, 3, 7, 15}));
  // Holds for the untrusted server too: the handshake fails before any request is sent.
  EXPECT_TRUE(heard.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(, ProbeOverHttps, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Refused" : "Untrusted"; });

}  // namespace
}  // namespace zerrow
