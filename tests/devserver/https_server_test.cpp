/*
 * Runs the HTTPS server on a real port and talks to it with the real HTTP client, configured from
 * the client.json that the server writes. Fetch makes the asynchronous client look synchronous by
 * polling it until the reply arrives. Tests replace the server in place with the same data folder
 * to see what carries over. The hub test also drives a long-lived push connection across such a
 * restart.
 */
#include "devserver/https/https_server.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/config.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/services/hub_connection.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_folder.h"

namespace zerrow {
namespace {

// The server on a real port, reached with what its client.json says.
class HttpsServerTest : public testing::Test {
 protected:
  // The callback writes into a local, so the function has to poll until it has run. If polling
  // gives up first, value() throws and the test fails.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    http.Send(std::move(request), [&](const HttpResponse& ended) { response = ended; });
    PollUntil(http, [&] { return response.has_value(); });
    return response.value();
  }
  HttpResponse Get(const std::string& path, const std::string& apiKey) {
    return Fetch({.url = "https://slots-dev." + config.game.backendDomain + "/api/" + path,
                  .headers = {{"DeviceInfo", apiKey}}});
  }

  // Declaration order matters here: the server needs the folder, the configuration is read from
  // the file the server writes, and the client needs the CA file named in it. Destruction runs in
  // reverse, so the folder goes last.
  TempFolder folder;
  std::optional<devserver::HttpsServer> server{devserver::ServerOptions{.dataDir = folder.path()}};
  AppConfig config = AppConfig::Load(server->clientConfigFile());
  CurlHttpClient http{config.caFile};
};

TEST_F(HttpsServerTest, KeepsItsSecretsPrivateAndItsPortToItself) {
  EXPECT_THAT(config.game.apiKey, testing::MatchesRegex("[0-9a-f]{40}"));
  EXPECT_EQ(Get("settings", config.game.apiKey).status, 200);
  // The default key, which the in-process tests use, must be refused once the server has made its
  // own.
  EXPECT_EQ(Get("settings", devserver::kDefaultApiKey).status, 401);

  using std::filesystem::perms;
  for (const char* file : {"key.pem", "api-key", "client.json"}) {
    EXPECT_EQ(std::filesystem::status(folder / file).permissions(),
              perms::owner_read | perms::owner_write);
  }
  const TempFolder other;
  // The second server gets a folder of its own, so the port already in use is what makes it throw.
  EXPECT_ANY_THROW(devserver::HttpsServer({.dataDir = other.path(), .port = server->port()}));
}

TEST_F(HttpsServerTest, TheCrossSellingOfferLeadsToAPageThatTheServerServes) {
  const devserver::Settings offer = {.crossSelling = true};
  // emplace destroys the running server before it builds the next, so the two never hold the
  // folder together.
  server.emplace(devserver::ServerOptions{.dataDir = folder.path(), .settings = offer});
  // Loaded again because the configuration read earlier belongs to the server just replaced.
  config = AppConfig::Load(server->clientConfigFile());
  const HttpResponse settings = Get("settings", config.game.apiKey);
  const std::string storeUrl =
      nlohmann::json::parse(settings.body)["mobile"]["crossSellingSettings"]["storeUrl"];
  EXPECT_EQ(storeUrl, "https://localhost:" + std::to_string(server->port()) + "/pellaro");

  // Fetched without the DeviceInfo header, as a browser would open it: the page must not need the
  // API key.
  const HttpResponse page = Fetch({.url = storeUrl});
  EXPECT_EQ(page.status, 200);
  EXPECT_THAT(page.body, testing::HasSubstr("<h1>Pellaro</h1>"));
}

TEST_F(HttpsServerTest, TheHubHoldsAPollUntilThereIsNewsAndIsFoundAgainAfterARestart) {
  // The encoded slash must stay inside the device id. Decoded too early, it would split the path
  // and miss the route.
  ASSERT_EQ(Get("settings/a%2Fdevice/getStatus", config.game.apiKey).status, 200);
  const SystemClock clock;
  HubConnection hub(http, clock,
                    {.url = "https://" + config.game.pushHost + "/signalr",
                     .hub = "ChallengesHub",
                     .query = {{"name", "AGENTE1"}}});
  std::string badge;
  bool reconnected = false;
  hub.On("OnChallengeCompleted", [&](const auto& arguments) { badge = arguments.at(0); });
  // Losing the server surfaces as an error, and this handler is what starts the reconnection that
  // the second half waits for.
  hub.onError = [&](const std::string&) { hub.Reconnect(); };
  hub.onReconnected = [&] { reconnected = true; };
  // The hub is polled inside the HTTP client's own polling loop, so both make progress until the
  // condition holds or the wait ends.
  const auto runUntil = [&](auto condition) {
    return PollUntil(http, [&] {
      hub.Poll();
      return condition();
    });
  };

  hub.Open();
  ASSERT_TRUE(runUntil([&] { return hub.state() == HubConnection::State::Connected; }));
  server->WithBackend([](devserver::Backend& backend) { backend.FinishChallenge(0); });
  // The hub is connected before the challenge is finished, so the message has to reach a poll that
  // is already waiting.
  ASSERT_TRUE(runUntil([&] { return badge == "1"; }));
  EXPECT_FALSE(reconnected);

  ASSERT_EQ(Get("settings/AGENTE1/getStatus", config.game.apiKey).status,
            200);  // Saves the player.
  // The port is read from the old server while the arguments are built, before emplace destroys
  // it. Keeping the port lets the hub find the new server at the address it already has.
  server.emplace(devserver::ServerOptions{.dataDir = folder.path(), .port = server->port()});
  ASSERT_TRUE(runUntil([&] { return reconnected; }));
  ASSERT_EQ(Get("settings/AGENTE1/getStatus", config.game.apiKey).status, 200);
  server->WithBackend([](devserver::Backend& backend) { backend.FinishChallenge(1); });
  EXPECT_TRUE(runUntil([&] { return badge == "2"; }));
}

}  // namespace
}  // namespace zerrow
