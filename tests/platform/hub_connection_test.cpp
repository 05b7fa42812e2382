/*
 * Plays a long-polling hub connection against the development backend, in one process and in
 * simulated time. Run moves the clock in small frames and polls first the transport and then the
 * hub. The backend holds a poll open until FinishChallenge gives it a call to deliver or its time
 * is up, and interceptors replace chosen replies with failures. The tests then compare the request
 * log, the hub's state and the counts kept by its callbacks.
 */
#include "platform/services/hub_connection.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/refusing_hub.h"
#include "tools/playtest/in_process_http.h"

namespace zerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using State = HubConnection::State;

// A connection to the development backend's hub, reconnecting after every error as the game does.
class HubConnectionTest : public testing::Test {
 protected:
  HubConnectionTest() {
    backend.Handle({.url = "/api/settings/device/getStatus",
                    .headers = {{"DeviceInfo", devserver::kDefaultApiKey}}});
    hub->On("OnChallengeCompleted",
            [this](const auto& arguments) { calls.push_back(arguments.at(0)); });
    hub->onError = [this](const std::string&) {
      ++errors;
      // Reconnect is called from within the hub's own error callback, so the hub has to bear being
      // re-entered there.
      hub->Reconnect();
    };
    hub->onReconnected = [this] { ++reconnections; };
  }

  void Run(double seconds) {
    constexpr double kFrame = 0.02;
    for (double time = 0; time < seconds; time += kFrame) {
      clock.Advance(kFrame);
      http.Poll();
      // One test destroys the hub and runs on, so that late replies still get their chance to
      // arrive.
      if (hub) hub->Poll();
    }
  }

  // Ends with one poll held by the backend. Clearing the log leaves that poll out, so a test
  // counts only the requests after it.
  void Connect() {
    hub->Open();
    Run(1);
    ASSERT_EQ(hub->state(), State::Connected);
    http.ClearLog();
  }

  // Ends the poll that is being held, so that the one after it meets the interference.
  void InterfereWithNextPoll(Interference interference) {
    http.InterceptOnce("/poll?", std::move(interference));
    // Each challenge is finished once, hence the running index. Index 0 arrives as the call
    // argument "1".
    backend.FinishChallenge(finished++);
    Run(0.5);
  }

  // The whole seconds from one of these requests to the next, the first from the log's start.
  std::vector<long> Pauses(std::string_view urlPart) const {
    std::vector<long> pauses;
    if (http.log().empty()) return pauses;
    // Later pauses run from one matching request to the next, whatever was sent in between.
    DateTime last = http.log().front().sentAt;
    for (const auto& exchange : http.Logged(urlPart)) {
      pauses.push_back(std::lround(ToSeconds(exchange.sentAt - last)));
      last = exchange.sentAt;
    }
    return pauses;
  }

  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const auto& exchange : http.log()) {
      const std::string path = exchange.request.url.substr(0, exchange.request.url.find('?'));
      actions.push_back(path.substr(path.rfind('/') + 1));
    }
    return actions;
  }

  // The order of these members matters: each one uses those above it, and the hub is destroyed
  // before the transport through which it says goodbye.
  SimulatedClock clock;
  devserver::Backend backend{{.clock = [this] { return clock.Now(); }}};
  InProcessHttp http{backend, clock};
  std::optional<HubConnection> hub{
      std::in_place, http, clock,
      HubConnection::Options{.url = "https://push/signalr",
                             .hub = "ChallengesHub",
                             .query = {{"name", "AGENTE1"}, {"source", "a&b"}}}};
  std::vector<std::string> calls;
  int finished = 0;
  int errors = 0;
  int reconnections = 0;
};

TEST_F(HubConnectionTest, ShakesHandsThenPollsOnThroughTimeOutsAndHearsEachCallOnce) {
  hub->Open();
  Run(1);
  EXPECT_THAT(Actions(), ElementsAre("negotiate", "connect", "start", "poll"));
  // Values are escaped, so the & in "a&b" does not split the query, and the hub's name goes out in
  // lower case. The token further down starts with "+/", and an unescaped plus could be read as a
  // space.
  EXPECT_EQ(http.log()[0].request.url,
            "https://push/signalr/negotiate?clientProtocol=1.5&name=AGENTE1&source=a%26b"
            "&connectionData=%5B%7B%22name%22%3A%22challengeshub%22%7D%5D");
  EXPECT_THAT(http.log()[3].request.url,
              HasSubstr("&transport=longPolling&connectionToken=%2B%2F"));

  backend.FinishChallenge(0);
  Run(70);
  backend.FinishChallenge(1);
  Run(1);
  EXPECT_THAT(calls, ElementsAre("1", "2"));
  // One poll ended by the first call, two that timed out within the 70 seconds, one ended by the
  // second call and the one now held.
  EXPECT_THAT(http.Logged("/poll?"), SizeIs(5));
  EXPECT_EQ(errors + reconnections, 0);
}

TEST_F(HubConnectionTest, ReadsWhatAProductionHubMaySend) {
  Connect();
  // L asks for a pause of 2000 milliseconds before the next poll. Hub and method names match in
  // any case, while the bare 3, the other hub and the unknown method are passed over. An argument
  // that is no string arrives as its JSON text.
  http.InterceptOnce("/poll?", Interference::Reply(200, R"(  {"C":"d-1,2|B","G":"g+","L":2000,"M":[
      {"H":"challengeshub","M":"onchallengecompleted","A":["7"]}, 3,
      {"H":"OtherHub","M":"OnChallengeCompleted","A":[8]}, {"H":"ChallengesHub","M":"Unknown"},
      {"H":"ChallengesHub","M":"OnChallengeCompleted","A":[{"odd":1}]}]})"));
  for (const char* quiet : {"", "   ", "{}", R"({"M":[]})"}) {
    http.InterceptOnce("/poll?", Interference::Reply(200, quiet));
  }
  // Interceptions are used up in the order they were added, so this delay meets the sixth poll,
  // after the reply above and the four quiet ones.
  InterfereWithNextPoll(Interference::Delay(20));
  EXPECT_THAT(calls, ElementsAre("1", "7", R"({"odd":1})"));
  EXPECT_THAT(http.log(), SizeIs(1)) << "it was told to wait two seconds";

  Run(3);
  EXPECT_THAT(http.log(), SizeIs(6));
  // The quiet replies carry no message id or groups token, so the last ones received stay in use.
  EXPECT_EQ(http.log().back().request.body, "messageId=d-1%2C2%7CB&groupsToken=g%2B");
  EXPECT_EQ(errors, 0);
}

TEST_F(HubConnectionTest, ResumesItsSessionAfterAFailedPollOrWhenToldTo) {
  Connect();
  // Three of these are errors. The last, "T":1, is the hub asking for a reconnect, which is why
  // only three errors are counted below.
  for (const Interference& failure :
       {Interference::Fail(HttpState::Error), Interference::Reply(503),
        Interference::Reply(200, "<html>"), Interference::Reply(200, R"({"T":1})")}) {
    http.ClearLog();
    const int before = reconnections;
    InterfereWithNextPoll(failure);
    EXPECT_THAT(Actions(), ElementsAre("poll", "reconnect"));
    // The reconnect request is itself held open, and has not yet been open long enough to count as
    // a success.
    EXPECT_EQ(hub->state(), State::Reconnecting);
    Run(1);
    EXPECT_EQ(reconnections, before + 1) << "a reconnect that stays open for a second counts";
  }
  EXPECT_THAT(calls, ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(errors, 3);
}

TEST_F(HubConnectionTest, NegotiatesAgainWhenItsTokenIsRefusedOrOnAFatalError) {
  Connect();
  // The held poll is refused along with its token, so the session cannot be resumed and no
  // reconnect is tried.
  backend.DropHubConnections();
  Run(1);
  EXPECT_THAT(Actions(), ElementsAre("negotiate", "connect", "start", "poll"));
  EXPECT_EQ(reconnections, 1);

  http.ClearLog();
  InterfereWithNextPoll(Interference::Reply(200, R"({"E":"gone"})"));
  Run(1);
  EXPECT_THAT(Actions(), ElementsAre("poll", "negotiate", "connect", "start", "poll"));
  EXPECT_EQ(reconnections, 2);
}

TEST_F(HubConnectionTest, SpacesItsAttemptsMoreThroughAnOutageAndGivesUpTheSessionAfterThirty) {
  Connect();
  http.SetInterceptor([](const HttpRequest&) { return Interference::Fail(HttpState::Error); });
  backend.FinishChallenge(0);
  Run(29);
  // The waits double, which puts the attempts at 0, 1, 3, 7 and 15 seconds. The next is due at 31,
  // when the session is over thirty seconds gone, so it negotiates instead. From there the wait
  // stays at 30.
  EXPECT_THAT(Pauses("/reconnect?"), ElementsAre(0, 1, 2, 4, 8));
  EXPECT_THAT(http.Logged("/negotiate?"), IsEmpty());
  Run(70);
  EXPECT_THAT(Pauses("/negotiate?"), ElementsAre(31, 30, 30));
  EXPECT_EQ(reconnections, 0);

  http.SetInterceptor({});
  Run(30);
  EXPECT_EQ(hub->state(), State::Connected);
  EXPECT_EQ(reconnections, 1);
}

// A hub that takes every handshake and then turns down each poll: its token, or the session.
TEST_F(HubConnectionTest, BacksOffFromAHubThatRefusesEveryPollAndReportsAReconnectionThatHolds) {
  for (const Interference& refusal :
       {Interference::Reply(400), Interference::Reply(200, R"({"E":"refused"})")}) {
    Connect();
    reconnections = 0;
    http.SetInterceptor(RefusingPolls(refusal));
    backend.FinishChallenge(finished++);
    Run(10);
    // Attempts at 0, 1, 3 and 7 seconds, of four requests each, plus the first refused poll make
    // 17.
    EXPECT_LE(http.log().size(), 20u);
    EXPECT_EQ(reconnections, 1) << "only the first, which could not be known to be short-lived";
    Run(110);
    // A handshake that succeeds does not reset the wait. Only a connection that holds does.
    EXPECT_THAT(Pauses("/negotiate?"), ElementsAre(0, 1, 2, 4, 8, 16, 30, 30));
    EXPECT_EQ(reconnections, 1);

    http.SetInterceptor({});
    while (hub->state() != State::Connected) Run(0.02);
    // After a run of failures, being connected is not reported until it has lasted a while.
    EXPECT_EQ(reconnections, 1);
    Run(5);
    EXPECT_EQ(reconnections, 2) << "it has held";

    http.ClearLog();
    backend.DropHubConnections();
    Run(1);
    EXPECT_THAT(Actions(), ElementsAre("negotiate", "connect", "start", "poll"));
    EXPECT_EQ(reconnections, 3) << "at once again";
    // The next refusal starts with Connect, which needs a closed hub to open.
    hub->Close();
  }
}

// Each of its reconnections outlasts the probation, and none of them gets a good reply.
TEST_F(HubConnectionTest, BacksOffFromAHubThatFailsSlowlyAndReportsOnlyOnceUntilAPollComesBack) {
  Connect();
  http.SetInterceptor(FailingSlowly(7));
  backend.FinishChallenge(finished++);
  Run(120);
  // Each request takes 7 seconds to fail, and the waits of 0, 1, 2, 4, 8 and 16 come on top. These
  // add up to 73, and 7 + 30 more give the 110 of the negotiation.
  EXPECT_THAT(Pauses("/reconnect?"), ElementsAre(7, 8, 9, 11, 15, 23));
  EXPECT_THAT(Pauses("/negotiate?"), ElementsAre(110)) << "the session was given up meanwhile";
  EXPECT_EQ(reconnections, 2) << "the first at once, then the first that lasted";

  http.SetInterceptor({});
  Run(30);
  EXPECT_EQ(hub->state(), State::Connected);
  EXPECT_EQ(reconnections, 2) << "lasting again is no news";
  // This call ends the held request with a good reply, which closes the run of failures.
  backend.FinishChallenge(finished++);
  Run(0.5);
  EXPECT_EQ(reconnections, 3) << "a good reply is";

  http.ClearLog();
  InterfereWithNextPoll(Interference::Fail(HttpState::Error));
  Run(1);
  EXPECT_THAT(Actions(), ElementsAre("poll", "reconnect"));
  EXPECT_EQ(reconnections, 4) << "the run of failures is over, so the next one starts afresh";
}

TEST_F(HubConnectionTest, StartsOverAfterAnUnusableHandshake) {
  // Each broken step leads back to a new negotiation: the first lacks a token, the second loses
  // its connect, the third gets an empty answer to start, and the fourth goes through.
  http.InterceptOnce("/negotiate?", Interference::Reply(200, R"({"ProtocolVersion":"1.5"})"));
  http.InterceptOnce("/connect?", Interference::Fail(HttpState::Error));
  http.InterceptOnce("/start?", Interference::Reply(200, "{}"));
  hub->Open();
  Run(4);
  EXPECT_THAT(http.Logged("/negotiate?"), SizeIs(4));
  EXPECT_EQ(hub->state(), State::Connected);
}

TEST_F(HubConnectionTest, SaysGoodbyeAndFallsSilentWhenClosedFromACallOrDestroyed) {
  Connect();
  // This handler takes the place of the fixture's, or the call would be noted twice. Closing from
  // inside it must also keep the second challenge from being heard.
  hub->On("OnChallengeCompleted", [this](const auto& arguments) {
    calls.push_back(arguments.at(0));
    hub->Close();
  });
  backend.FinishChallenge(0);
  backend.FinishChallenge(1);
  Run(5);
  EXPECT_THAT(calls, ElementsAre("1"));
  EXPECT_THAT(Actions(), ElementsAre("abort"));

  Connect();
  hub.reset();
  Run(5);
  EXPECT_THAT(Actions(), ElementsAre("abort"));
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace zerrow
