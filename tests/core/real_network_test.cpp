#include "devserver/https/https_server.h"
#include "platform/desktop/curl_http_client.h"
#include "tests/core/core_test.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_folder.h"

namespace zerrow {
namespace {

struct RunningServer {
  TempFolder folder;
  devserver::HttpsServer server{{.dataDir = folder.path()}};
  AppConfig config = AppConfig::Load(server.clientConfigFile());
};

class OverHttps : protected RunningServer, public CoreTest {
 protected:
  OverHttps() : CoreTest({.config = config, .realNetwork = true}) {}

  HttpState Ping(const std::string& host, const std::string& caFile) {
    CurlHttpClient client(caFile);
    std::optional<HttpState> state;
    client.Send({.url = "https://" + host + ":" + std::to_string(server.port()) + "/api/ping"},
                [&](const HttpResponse& response) { state = response.state; });
    PollUntil(client, [&] { return state.has_value(); });
    return state.value();
  }
};

TEST_F(OverHttps, TheGameLoadsAndPlays) {
  AwaitScene("Home");
  AwaitLoaded();
  EXPECT_EQ(state().bank, 100'000);
  EXPECT_FALSE(api().challengesNotWorking);

  Send(APICommands::PreparePlay(state().SendPlay()), APIManager::GET_PLAY_RESULT);
  Await("the result", [] { return api().tiradaIsReady; });
  EXPECT_FALSE(hub().GridIsEmpty());
  EXPECT_FALSE(popup());
}

TEST_F(OverHttps, OnlyATrustedCertificateForThatHostWillDo) {
  EXPECT_EQ(Ping("slots-dev.localhost", config.caFile), HttpState::Finished);
  EXPECT_EQ(Ping("slots-dev.localhost", ""), HttpState::Error);
  EXPECT_EQ(Ping("impostor.localhost", config.caFile), HttpState::Error);
}

}  // namespace
}  // namespace zerrow
