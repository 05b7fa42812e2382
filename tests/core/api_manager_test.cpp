/*
 * Puts requests through APIManager::SendToServer with scripted answers and checks what each
 * completion does to the shared hub state. A test arms one answer, starts the send as a routine
 * and lets game time pass; the hooks filled in SetUp record in `handled` which replies reached a
 * handler. CanSendToServer is the thread through the tests: it drops while something is
 * outstanding, comes back when a request ends well, and stays down after a failure or a play until
 * something frees it. Plays have rules of their own, since their reply is staged in slotPlayResult
 * and announced by tiradaIsReady.
 */
#include "tests/core/core_test.h"

namespace zerrow {
namespace {

using testing::ElementsAre;

class RestClient : public CoreTest {
 protected:
  // Start-up requests are cleared from the log once the Main scene is reached, so that Requests()
  // begins with the test's own.
  void SetUp() override {
    Enter("Main");
    http().ClearLog();
    // The label separates the two values of isLoadingCall, so an expected "challenges 404" also
    // proves that the call was not taken for a start-up one.
    hooks().missions.GetChallenges = [this](const HttpResponse& reply, bool isLoadingCall) {
      handled.push_back((isLoadingCall ? "start-up " : "challenges ") +
                        std::to_string(reply.status));
    };
    hooks().missions.CollectChallenge = [this](const HttpResponse& reply, int index) {
      handled.push_back("collect " + std::to_string(index) + " " + reply.body);
    };
  }

  // The URL is a ping whatever the kind, so the kind alone decides how the answer is treated. The
  // "probe" in the query ties the one-shot answer to this request.
  RoutineHandle Exchange(API_METHOD kind, Interference answer, APIManager::Data data = {}) {
    http().InterceptOnce("probe", std::move(answer));
    return Send({.UrlAction = hub().sBaseUrl() + "ping?probe"}, kind, std::move(data));
  }

  static Interference Late(double seconds, std::string body) {
    Interference answer = Interference::Reply(200, std::move(body));
    answer.delaySeconds = seconds;
    return answer;
  }

  // The second of waiting lets the popup go, so that the next case does not read it as its own.
  void ClosePopup() {
    popups().HidePopup();
    game.Wait(1);
  }

  std::vector<std::string> handled;
};

TEST_F(RestClient, SendsTheFixedHeadersAndTimeOuts) {
  Spin({});
  // The whole header set is compared, so an extra header fails the test as surely as a missing
  // one.
  const Device& device = game.installation().device;
  const HttpRequest request = Requests().at(0).request;
  EXPECT_EQ(request.headers,
            (HttpHeaders{{"DeviceInfo", devserver::kDefaultApiKey},
                         {"AppVersion", "zerrow-android-1.0.0"},
                         {"User-Agent", R"({"IP":")" + device.IPv4Address() + R"(","OS":")" +
                                            device.OperatingSystem() + R"(","Device":")" +
                                            device.Model() + R"("})"},
                         {"OSVersion", std::to_string(device.SdkLevel())},
                         {"DeviceUniqueIdentifier", device.SecureId()},
                         {"Content-Type", "application/json; charset=UTF-8"}}));
  EXPECT_EQ(request.connectTimeoutSeconds, 4);
  EXPECT_EQ(request.totalTimeoutSeconds, 10);

  // The play has a JSON body and names its type; a request made from a bare URL has no body, and
  // the header must then be absent.
  Exchange(APIManager::PING, {});
  EXPECT_FALSE(FindHeader(Requests().back().request.headers, "Content-Type"));
}

TEST_F(RestClient, ClassifiesEveryCompletion) {
  using enum API_METHOD;
  using enum PopupType;
  const auto Reply = [](int status) { return Interference::Reply(status); };
  const auto Fail = [](HttpState state) { return Interference::Fail(state); };
  // `ends` stands for two things that go together: the routine has finished and the client is free
  // again. An empty popup or event means that none may appear. The same status can count
  // differently by kind: a 404 stops a ping with a popup but is a normal end for challenges. The
  // closing ping repeats the first row to show that the failures before it leave nothing behind.
  const struct {
    API_METHOD kind;
    Interference answer;
    bool ends;
    std::optional<PopupType> popup = {};
    std::string event = {};
  } cases[] = {
      {PING, Reply(200), true},
      {PING, Reply(404), false, CONNECTION_ERROR},
      {DELETE_NOTIFICATION, Reply(500), true},
      {GET_SETTINGS, Reply(404), false, CONNECTION_ERROR},
      {GET_SETTINGS, Reply(500), false, API_DOWN},
      {GET_CHALLENGES, Reply(404), true},
      {GET_CHALLENGES, Fail(HttpState::Error), true, MISSION_NOT_AVAILABLE},
      {PURCHASE_TOKEN, Reply(400), true, PURCHASE_ERROR},
      {COLLECT_CHALLENGE, Fail(HttpState::Error), false, CONNECTION_ERROR, "http_error"},
      {COLLECT_CHALLENGE, Fail(HttpState::Aborted), false, {}, "http_aborted"},
      {PING, Fail(HttpState::ConnectionTimedOut), false, CONNECTION_ERROR,
       "http_connection_timed_out"},
      {PING, Fail(HttpState::TimedOut), false, CONNECTION_ERROR, "http_timed_out"},
      {PING, Reply(200), true},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    const auto eventsBefore = analytics().size();
    // A send goes out even while CanSendToServer is false, which is why a row that failed does not
    // block the next one.
    const RoutineHandle send = Exchange(entry.kind, entry.answer);
    // Twelve seconds is longer than the total time-out of ten, so a routine still running by then
    // is held, not slow.
    game.Wait(12);
    EXPECT_EQ(!send.IsRunning(), entry.ends);
    EXPECT_EQ(api().CanSendToServer, entry.ends);
    EXPECT_EQ(popup(), entry.popup);
    // Comparing the counts first keeps an event left by an earlier row from passing as this row's.
    EXPECT_EQ(analytics().size() > eventsBefore ? analytics().back().name : "", entry.event);
    ClosePopup();
  }
  // The failed collects were never completed by the reply that came after them.
  EXPECT_THAT(handled, ElementsAre("challenges 404"));
}

// The first send is answered after three seconds, the others at once, so replies arrive in the
// order 2, challenges, 1. Each collect must still be handed its own index. After one second two of
// the three are done, yet the client stays busy because of the slow one; at four seconds the last
// has ended and it is free.
TEST_F(RestClient, OverlappingSendsKeepTheirOwnRepliesAndData) {
  Exchange(APIManager::COLLECT_CHALLENGE, Late(3, "slow"), 1);
  Exchange(APIManager::COLLECT_CHALLENGE, Late(0, "fast"), 2);
  Exchange(APIManager::GET_CHALLENGES, Late(0, ""));
  game.Wait(1);
  EXPECT_FALSE(api().CanSendToServer);
  game.Wait(3);
  EXPECT_THAT(handled, ElementsAre("collect 2 fast", "challenges 200", "collect 1 slow"));
  EXPECT_TRUE(api().CanSendToServer);
}

TEST_F(RestClient, APlayHoldsTheClientUntilItIsFreed) {
  Spin(Late(3, R"({"playId":"mine","gameStatus":{}})"));
  // The body looks like a play's, but the kind is not GET_PLAY_RESULT, so "other" must neither be
  // staged nor mark the result as ready.
  Exchange(APIManager::GET_CHALLENGES, Late(0, R"({"playId":"other","gameStatus":{}})"));
  game.Wait(1);
  EXPECT_FALSE(api().tiradaIsReady);
  Await("the result", [] { return api().tiradaIsReady; });
  EXPECT_EQ(state().slotPlayResult.playId, "mine");

  // A request that completes normally would free the client, but not while a play holds it; that
  // takes the explicit SendToServerTrue().
  Exchange(APIManager::PING, {});
  game.Wait(1);
  EXPECT_FALSE(api().CanSendToServer);
  api().SendToServerTrue();
  EXPECT_TRUE(api().CanSendToServer);
}

TEST_F(RestClient, ASendThatDiesWithItsSceneFreesTheClient) {
  // The routine is stopped at once, a second before its reply is due. The handler must not run,
  // and the client must not stay busy for a request that nobody waits for.
  Exchange(APIManager::COLLECT_CHALLENGE, Late(1, ""), 0).Stop();
  game.Wait(2);
  EXPECT_TRUE(handled.empty());
  EXPECT_TRUE(api().CanSendToServer);
}

TEST_F(RestClient, AFinishedPlayBringsOnlyItsStateAndId) {
  // A play counts as finished if the reply says so or if the state's own flag was set before it.
  // Each round uses one of the two, and both must give the same outcome.
  for (const bool byServer : {true, false}) {
    SetResult(R"({"credits":5,"grid":[1],"lines":[{}],"minigame":{"minigameId":"donutMinigame",
                  "minigameFinished":true}})");
    state().playResultFinished = !byServer;
    Spin(Interference::Reply(200, R"({"finished":)" + json::Write(byServer) +
                                      R"(,"credits":9,"playId":"p","grid":[2],
                                         "gameStatus":{"bonus":{"total":750}}})"));
    const SlotPlayResult& result = state().slotPlayResult;
    // The old credits of 5 stay, not the reply's 9, while the play id and gameStatus are taken
    // over. The grid ends up empty, neither [1] nor [2], and the flag is used up.
    EXPECT_EQ(result.credits, 5);
    EXPECT_EQ(result.playId, "p");
    EXPECT_EQ(result.gameStatus.bonus.value().total, 750);
    EXPECT_TRUE(hub().GridIsEmpty());
    EXPECT_TRUE(hub().HasPrizedLines());
    EXPECT_EQ(state().status, GameStatus::MINIGAME);
    EXPECT_FALSE(state().playResultFinished);
  }
}

TEST_F(RestClient, APlayWithoutAResultIsNeverStaged) {
  const std::pair<Interference, PopupType> cases[] = {
      {Interference::Reply(500, R"({"gameStatus":{}})"), PopupType::CONNECTION_ERROR},
      {Interference::Reply(200, "{}"), PopupType::CONNECTION_ERROR},
      {Interference::Reply(200, R"({"gameStatus":{},"grid":[1,)"), PopupType::CONNECTION_ERROR},
      {Interference::Reply(200, R"({"gameStatus":{},"credits":[]})"), PopupType::CONNECTION_ERROR},
      {Interference::Reply(403, R"({"code":2})"), PopupType::KNOWN_ERROR},
      {Interference::Reply(403, "<html>"), PopupType::KNOWN_ERROR},
  };
  // Two outcomes are told apart: a connection error leaves the routine waiting, a known error lets
  // it finish. Both leave the old grid in place and the client busy until the restart in
  // Recover().
  for (const auto& [answer, popup] : cases) {
    SCOPED_TRACE(answer.response->body);
    SetResult(R"({"grid":[1,2,3]})");
    state().playResultFinished = true;
    EXPECT_EQ(Spin(answer).IsRunning(), popup == PopupType::CONNECTION_ERROR);
    EXPECT_EQ(popups().shownType(), popup);
    EXPECT_THAT(state().slotPlayResult.grid, ElementsAre(1, 2, 3));
    EXPECT_FALSE(api().tiradaIsReady);
    EXPECT_FALSE(api().CanSendToServer);
    // The message is expected on screen just for the body that carries a code; the 403 with HTML
    // gets the same popup without it.
    const bool hasCode = answer.response->body == R"({"code":2})";
    EXPECT_EQ(game.ShowsText(hub().settings.messages.at(1).value.message), hasCode);

    Recover();
    EXPECT_TRUE(api().CanSendToServer);
    EXPECT_FALSE(state().playResultFinished);
  }
}

TEST_F(RestClient, AReloadForgetsThePlayUnderWay) {
  // Spin() waits one second of the reply's five, so the reload happens with the request in flight,
  // and the ten seconds after it pass the moment when the reply was due.
  Spin(Late(5, R"({"playId":"late","gameStatus":{}})"));
  hub().ReloadGM();
  game.Wait(10);
  EXPECT_FALSE(api().tiradaIsReady);
  EXPECT_NE(state().slotPlayResult.playId, "late");
  EXPECT_TRUE(api().CanSendToServer);
}

TEST_F(RestClient, PurchasesReachTheirHandlersButNotTheLog) {
  hooks().purchaser.SetPurchaseToken = [this](const std::optional<PurchaseToken>& token) {
    handled.push_back(token.value().purchaseToken);
  };
  hooks().purchaser.PurchaseValidationCallbackSuccess = [this](const std::string& body) {
    handled.push_back(body);
  };
  hooks().purchaser.PurchaseValidationCallbackError = [this](int) { handled.push_back("error"); };

  Exchange(APIManager::PURCHASE_TOKEN, Late(0, R"({"purchaseToken":"secret token"})"));
  const std::string reply = R"({"Coins":5,"note":"secret reply"})";
  // The same body goes through both outcomes: a 200 hands it to the success handler, a 500 calls
  // the error handler, which gets a number and no text.
  for (const int status : {200, 500}) {
    http().InterceptOnce("validate", Interference::Reply(status, reply));
    Send(APICommands::ValidatePurchaseReceipt({{.Payload = "secret receipt"}}),
         APIManager::VALIDATE_PURCHASE);
  }
  game.Wait(1);
  EXPECT_THAT(handled, ElementsAre("secret token", reply, "error"));
  // Shows that the log was being written; without it, the two absences below would prove nothing.
  EXPECT_TRUE(log.Contains("Sending: "));
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_FALSE(log.Contains(devserver::kDefaultApiKey));
}

TEST_F(RestClient, ServerTimeIsTheReplysDateOrElseTheDevices) {
  const auto dated = [](std::string date) {
    return Interference::Edit([date](HttpResponse& reply) { reply.headers = {{"date", date}}; });
  };
  http().InterceptOnce("ping", dated("Thu, 01 Jan 1970 00:01:00 GMT"));
  hub().StartRoutine(hub().GetPing());
  // Read before the reply can arrive, so the device's clock stands in. A second later the reply's
  // date is known: one minute past the epoch.
  EXPECT_EQ(hub().GetServerTimeStatusRefresh(), game.clock().Now());
  EXPECT_TRUE(log.Contains("_server response null!"));
  game.Wait(1);
  EXPECT_EQ(hub().GetServerTimeStatusRefresh(), DateTime(std::chrono::minutes(1)));

  // A date that cannot be read falls back to the device's clock, not to the one minute remembered
  // from the reply before.
  Exchange(APIManager::PING, dated("whenever"));
  game.Wait(1);
  EXPECT_EQ(api().GetServerTime(), game.clock().Now());
}

}  // namespace
}  // namespace zerrow
