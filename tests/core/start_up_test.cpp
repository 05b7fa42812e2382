/*
 * Follows the chain that takes the hub from its first probe to a loaded game: ping, settings,
 * getStatus, getinitstatus, challenges. Tests break one link with a scripted or patched reply and
 * check who is told, how often the server is asked again and what survives. A request that fails
 * waits for the player's retry, whereas a reply that cannot be used restarts the chain by itself,
 * with growing pauses. RestartInPlace() reruns the chain in a game already loaded, which is where
 * old records and an open play are at stake.
 */
#include <nlohmann/json.hpp>

#include "core/brelix.h"
#include "tests/core/core_test.h"

namespace zerrow {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::Pointwise;

const std::string kApi = "https://slots-dev.localhost/api/";

// Lays a JSON merge patch, in which null removes a key, over the server's reply.
Interference Patched(const std::string& patch) {
  // The patch is captured by value because the edit runs later, when the reply comes. Objects are
  // merged key by key, but an array replaces the old one whole.
  return Interference::Edit([patch](HttpResponse& reply) {
    auto body = nlohmann::json::parse(reply.body);
    body.merge_patch(nlohmann::json::parse(patch));
    reply.body = body.dump();
  });
}

class StartUp : public CoreTest {
 protected:
  explicit StartUp(HeadlessOptions options = {}) : CoreTest(std::move(options)) {}

  std::vector<std::string> Urls() {
    std::vector<std::string> urls;
    for (const auto& exchange : Requests()) urls.push_back(exchange.request.url);
    return urls;
  }

  // Has a refresh fail, and waits until the chain that this restarts is under way.
  void RestartInPlace() {
    // The refresh and the chain both ask for a getStatus; the one-shot failure is spent on the
    // refresh, so the chain then gets real replies.
    http().InterceptOnce("getStatus", Interference::Reply(500, "oops"));
    hub().StartRoutine(hub().GameStatusForceRefresh());
    Await("the restart", [] { return !state().gameIsLoaded; });
  }
};

TEST_F(StartUp, GoesFromTheProbeToALoadedGame) {
  GoHome();
  const Installation& here = game.installation();
  const std::string code = hub().user.code;
  EXPECT_THAT(Urls(), ElementsAre(kApi + "ping", kApi + "settings",
                                  kApi + "settings/" + here.push.playerId() + "/getStatus",
                                  kApi + "games/bar/zerrow/" + code + "/getinitstatus",
                                  "https://challenges-dev.localhost/api/v2/game/zerrow/" + code));
  EXPECT_TRUE(Requests()[0].request.headers.empty());
  // Counts the steps after the probe: settings, getStatus, getinitstatus and challenges.
  EXPECT_EQ(hub().apiIniCounter, 4);
  EXPECT_EQ(state().bank, backend().Coins());
  EXPECT_EQ(state().bet, 500);
  EXPECT_FALSE(hub().settings.buildVersion.empty());
  EXPECT_FALSE(popup());

  EXPECT_EQ(here.push.tags().at("uuid"), here.device.SecureId());
  EXPECT_EQ(here.push.tags().at("gameVersion"), "1.0.0");
  EXPECT_EQ(here.push.tags().at("code"), code);
  const EventParameters user = {{"UserName", code}};
  // A first visit reports the registration and then the login, in that order.
  EXPECT_THAT(attribution(), ElementsAre(TrackedEvent{"af_complete_registration", user},
                                         TrackedEvent{"af_login", user}));
  EXPECT_EQ(here.attribution.setup().customerUserId, code);
  EXPECT_EQ(here.attribution.setup().uninstallToken, here.messaging.token());
}

TEST_F(StartUp, ProbesFiveTimesBeforeEachPopupAndRecoversOnRetry) {
  // Fails every request until it is replaced, so the probe is as far as the chain gets.
  http().SetInterceptor([](const HttpRequest&) { return Interference::Fail(HttpState::Error); });
  for (int round = 0; round < 2; ++round) {
    Await("the popup", [] { return popup() == PopupType::CONNECTION_ERROR; });
    // Long enough to show that no sixth probe follows the popup.
    game.Wait(20);
    std::vector<double> times;
    for (const auto& probe : Requests())
      times.push_back(ToSeconds(probe.sentAt - Requests()[0].sentAt));
    EXPECT_THAT(times, Pointwise(DoubleNear(0.4), {0, 1, 3, 7, 15}));
    // Cleared before the retry, so that the next round's times are counted from its own first
    // probe.
    http().ClearLog();
    Retry();
  }
  EXPECT_EQ(*Brelix::previousScene, "") << "the splash screen was loaded again";
  http().SetInterceptor({});
  GoHome();
}

TEST_F(StartUp, AFailedRequestWaitsForTheRetryAndLogsInOnce) {
  // With a second visit there is no registration to report, which leaves the login as the one
  // event to count.
  http().InterceptOnce("getStatus", Patched(R"({"user":{"visits":2}})"));
  GoHome();
  http().InterceptOnce("getinitstatus", Interference::Fail(HttpState::ConnectionTimedOut));
  RestartInPlace();
  // Nothing is asked again by itself in these thirty seconds. The counter stays at 2, settings and
  // getStatus, as the third request failed.
  game.Wait(30);
  EXPECT_EQ(popup(), PopupType::CONNECTION_ERROR);
  EXPECT_EQ(hub().apiIniCounter, 2);
  EXPECT_FALSE(api().CanSendToServer);

  Recover();
  EXPECT_TRUE(api().CanSendToServer);
  // The status was fetched three times by now, at the start, in the restart and after the retry,
  // yet the login was reported once.
  EXPECT_THAT(attribution(), ElementsAre(Field(&TrackedEvent::name, "af_login")));
}

TEST_F(StartUp, AReloadReachesTheSplashEvenIfTheOldSceneAsksForAnother) {
  Enter("Main");
  hub().ReloadGM();
  // One step is enough for the load of the splash to begin but not to finish, which leaves the gap
  // in which the old scene asks for "Home".
  game.Step();
  ASSERT_TRUE(Scenes::IsLoading());
  Brelix::LoadSceneAsync("Home");
  Await("the load", [] { return Scenes::ActiveName() != "Main"; });
  EXPECT_EQ(Scenes::ActiveName(), "Splash");
}

TEST_F(StartUp, GoesOnWithoutChallenges) {
  // Challenges are the one step that the game can do without: its failure sets a flag, frees the
  // client and shows no popup.
  http().InterceptOnce("/v2/game/", Interference::Fail(HttpState::TimedOut));
  GoHome();
  EXPECT_TRUE(api().challengesNotWorking);
  EXPECT_TRUE(api().CanSendToServer);
  EXPECT_FALSE(popup());
}

TEST_F(StartUp, GoesOnBehindTheUpdateAndDownPopups) {
  backend().settings().forceUpdate = true;
  GoHome();
  EXPECT_EQ(popup(), PopupType::UPDATE);

  Restart();
  backend().settings().apiUp = false;
  GoHome();
  EXPECT_EQ(popup(), PopupType::CONNECTION_ERROR);
}

TEST_F(StartUp, ReportsAnUnusableReplyAndStartsAgain) {
  http().InterceptOnce("api/settings", Interference::Reply(200, "{}"));
  GoHome();
  EXPECT_THAT(analytics(), ElementsAre(TrackedEvent{"failed_getsettings",
                                                    {{"user_id", ""},
                                                     {"environment", "DEV"},
                                                     {"status_code", "200"},
                                                     {"server_response_data", "{}"},
                                                     {"build_ver", "1.0.0"}}}));
  // The chain did not go on with the unusable settings; it asked for the status once, after the
  // second, good reply.
  EXPECT_EQ(http().Logged("getStatus").size(), 1u);
  EXPECT_FALSE(popup());
}

TEST_F(StartUp, AServerThatKeepsSendingWhatCannotBeUsedIsAskedLessOftenUntilThePlayerIsTold) {
  // Each path is an object that lacks something the game needs, or is no object at all, though the
  // status is 200.
  for (const auto& [path, body] : {std::pair{"api/settings", R"({"mobile":{"bets":[]}})"},
                                   {"getStatus", R"({"user":null})"},
                                   {"getinitstatus", "[]"}}) {
    SCOPED_TRACE(path);
    Restart();
    http().SetInterceptor([path, body](const HttpRequest& request) {
      // An empty Interference lets the request through to the backend.
      return request.url.find(path) == std::string::npos ? Interference{}
                                                         : Interference::Reply(200, body);
    });
    AwaitPopup(PopupType::CONNECTION_ERROR);
    game.Wait(20);
    const auto asked = http().Logged(path);
    std::vector<double> pauses;
    // Four pauses mean five requests, after which the popup comes and the asking stops.
    for (std::size_t i = 1; i < asked.size(); ++i) {
      pauses.push_back(ToSeconds(asked[i].sentAt - asked[i - 1].sentAt));
    }
    EXPECT_THAT(pauses, Pointwise(DoubleNear(0.4), {1, 2, 4, 8}));
    EXPECT_FALSE(state().gameIsLoaded);
    http().SetInterceptor({});
    Recover();

    // A game that loads starts the count afresh.
    Restart();
    // Four bad replies stay one below the limit. If loading did not reset the count, the failed
    // refresh in RestartInPlace() would be the fifth and would bring the popup.
    for (int i = 0; i < 4; ++i) http().InterceptOnce(path, Interference::Reply(200, body));
    AwaitLoaded();
    RestartInPlace();
    AwaitLoaded();
    EXPECT_FALSE(popup());
  }
}

TEST_F(StartUp, NoUnusableReplyReplacesARecord) {
  GoHome();
  // Everything the three replies fill in, as one text, so that a change anywhere shows.
  const auto records = [] {
    return json::Write(hub().settings) + json::Write(hub().settings.store.products) +
           hub().user.code + json::Write(state().slotPlayResult);
  };
  const std::string usable = records();
  // The refresh asks for the status too, by the user's code.
  const std::string status = game.installation().push.playerId() + "/getStatus";
  // Besides wrong types, the rows hold numbers that are out of range and a reply that is good in
  // part: a new user code beside a null store must not be taken over on its own.
  const struct {
    std::string path;
    const char* patch;
    const char* event;
  } cases[] = {
      {"api/settings", R"({"mobile":{"bets":[]}})", "failed_getsettings"},
      {"api/settings", R"({"mobile":{"bets":"many"}})", "failed_getsettings"},
      {"api/settings", R"({"mobile":{"bets":[1,1,1,1,1,1,0,5,5,5]}})", "failed_getsettings"},
      {"api/settings", R"({"mobile":{"challengeSettings":{"minBet":16}}})", "failed_getsettings"},
      {"api/settings", R"({"games":{"zerrow":null}})", "failed_getsettings"},
      {"api/settings", R"({"games":{"zerrow":{"minBetIndex":0}}})", "failed_getsettings"},
      {"api/settings", R"({"games":{"zerrow":{"defaultBetIndex":16}}})", "failed_getsettings"},
      {status, R"({"user":null})", "failed_getstatus"},
      {status, R"({"store":null,"user":{"code":"other"}})", "failed_getstatus"},
      {status, R"({"user":{"credits":1e30}})", "failed_getstatus"},
      {"getinitstatus", R"({"gameStatus":null})", "failed_getinitstatus"},
      {"getinitstatus", "[]", "failed_getinitstatus"},
  };
  for (const auto& [path, patch, event] : cases) {
    SCOPED_TRACE(patch);
    RestartInPlace();
    // The last event is now the refresh's, so the one checked at the end of the round must come
    // from the patched reply.
    ASSERT_EQ(analytics().back().name, "failed_refreshstatus");
    http().InterceptOnce(path, Patched(patch));
    hub().ReloadGMFromFailedReload();
    // Stops as soon as a record changes, not just when the game has loaded. A bad value would
    // otherwise be covered up by the good reply that follows.
    Await("the game to load", [&] { return records() != usable || state().gameIsLoaded; });
    ASSERT_EQ(records(), usable);
    EXPECT_EQ(analytics().back().name, event);
  }
}

TEST_F(StartUp, ARestartInPlaceLeavesTheOpenPlayAndItsBetAlone) {
  Enter("Main");
  // Sets the index and looks up the bet in one go, so the two agree.
  state().bet = hub().settings.mobile.bets.at(state().betIndex = 10);
  state().ChargeBetAfterPlay();
  Spin(Interference::Reply(200, R"({"gameStatus":{"retentions":{"playId":"h"}}})"));
  state().selectedRetentions = {1, 0, 1};
  // Read after the charge: the restart must not put back the server's figure while the play is
  // open.
  const auto bank = state().bank;

  RestartInPlace();
  AwaitLoaded();
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  EXPECT_EQ(state().status, GameStatus::RETENTIONS);
  EXPECT_THAT(state().selectedRetentions, ElementsAre(1, 0, 1));
  EXPECT_EQ(state().bank, bank);
  EXPECT_EQ(state().bet, 4000);
  // The play still holds the client, although the requests of the chain have all ended.
  EXPECT_FALSE(api().CanSendToServer);

  // A bet that is no longer on offer cannot stay.
  http().InterceptOnce("api/settings", Patched(R"({"mobile":{"bets":[1,1,1,1,1,1,5,10,15]}})"));
  // 4000 is missing from the new list, so the bet moves to one that is in it.
  hub().ReloadGMFromFailedReload();
  AwaitLoaded();
  EXPECT_EQ(state().bet, 10);
}

TEST_F(StartUp, TheLastPlaysBetWinsUnlessItHasNoButton) {
  // The last play's bet is kept even though 10 coins cannot pay for it. 100 and 777 are not among
  // the bets, so they fall back to the minimum of 250.
  for (const auto& [last, bet] : {std::pair{5000, 5000}, {100, 250}, {777, 250}}) {
    backend().SetCoins(10);
    http().InterceptOnce("getinitstatus", Patched(R"({"gameStatus":{"ui":{"betsPerLine":)" +
                                                  std::to_string(last) + "}}}"));
    GoHome();
    EXPECT_EQ(state().bet, bet);
    // The index has to follow the bet, or the buttons would step from the wrong place.
    EXPECT_EQ(hub().settings.mobile.bets.at(state().betIndex), bet);
    Restart();
  }
}

TEST_F(StartUp, TheStatusRefreshRunsEveryMinuteAndOutlivesAFailure) {
  int checks = 0;
  hooks().purchaser.CheckIfProductsChanged = [&] { ++checks; };
  // Waits for the loaded flag itself, since the minute is counted from there and any further
  // waiting would eat into the 59.9 seconds.
  game.WaitUntil([] { return !GameManager::IsInstanceNull() && state().gameIsLoaded; });
  const auto bank = state().bank;
  backend().SetCoins(5);
  http().ClearLog();
  game.Wait(59.9);
  EXPECT_TRUE(Requests().empty());
  game.Wait(1);
  EXPECT_THAT(Urls(), ElementsAre(EndsWith(hub().user.code + "/getStatus")));
  // The refresh updates the user's credits but leaves the bank, which is what the player sees, as
  // it was.
  EXPECT_EQ(hub().user.credits, 5);
  EXPECT_EQ(state().bank, bank);
  EXPECT_EQ(checks, 1);

  http().InterceptOnce("getStatus", Interference::Fail(HttpState::Error));
  game.Wait(130);
  // The successful refresh and the failed one. Two more minutes bring no third, because the
  // failure waits for the retry.
  EXPECT_EQ(Requests().size(), 2u);
  Recover();
  game.Wait(60);
  // The failed refresh did not get as far as the product check; the one after the recovery did.
  EXPECT_EQ(checks, 2);
}

TEST_F(StartUp, ASecondHubDestroysItself) {
  GoHome();
  const GameManager* first = &hub();
  http().ClearLog();
  const Ref<Node> second = Template::Load(GameManager::kTemplate).Instantiate();
  game.Wait(1);
  // The reference empties when its node is destroyed, and the first hub stays the instance without
  // sending anything.
  EXPECT_FALSE(second);
  EXPECT_EQ(&hub(), first);
  EXPECT_TRUE(Requests().empty());
}

template <APIType kType>
class StartUpIn : public StartUp {
 protected:
  // The environment is fixed at construction because the hub picks its base URL and whether it
  // probes and logs from it.
  StartUpIn()
      : StartUp({.config = {{.environment = kType,
                             .apiKey = devserver::kDefaultApiKey,
                             .integrationUrl = "https://integration/api/"},
                            {}}}) {}
};
using StartUpInIntegration = StartUpIn<APIType::INT>;
using StartUpInProduction = StartUpIn<APIType::PRO>;

TEST_F(StartUpInIntegration, SkipsTheProbe) {
  GoHome();
  EXPECT_EQ(Urls().front(), "https://integration/api/settings");
}

TEST_F(StartUpInProduction, LogsNothing) {
  hub();
  GoHome();
  // Even a direct call for an error must leave no trace in production.
  Brelix::LogError("even this");
  EXPECT_EQ(Urls().front(), "https://slots.localhost/api/ping");
  EXPECT_EQ(log.Count(""), 0);
}

}  // namespace
}  // namespace zerrow
