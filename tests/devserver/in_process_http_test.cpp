/*
 * Checks how the in-process HTTP client ends a request under each kind of interference: its final
 * state, the simulated time it took, and whether the backend carried it out. Each case gets a
 * fresh clock, backend and client, and advances the clock by hand until the client is idle.
 */
#include "tools/playtest/in_process_http.h"

#include <gtest/gtest.h>

namespace zerrow {
namespace {

TEST(InProcessHttp, EndsARequestAsItsInterferenceSays) {
  struct Case {
    Interference interference;
    HttpState state;
    double seconds;
    bool serverActed;
  };
  // An undisturbed request takes 0.06 s, and a delay adds to that: 3 gives 3.06. A delay of 60 is
  // cut off by the total timeout at 10, yet the server has acted. A failed connection ends at its
  // 4 s limit plus 0.06.
  const Case cases[] = {
      {{}, HttpState::Finished, 0.06, true},
      {Interference::Reply(500), HttpState::Finished, 0.06, false},
      {Interference::Delay(3), HttpState::Finished, 3.06, true},
      {Interference::Delay(60), HttpState::TimedOut, 10, true},
      {Interference::Fail(HttpState::Error, /*afterServerActed=*/true), HttpState::Error, 0.06,
       true},
      {Interference::Fail(HttpState::ConnectionTimedOut), HttpState::ConnectionTimedOut, 4.06,
       false},
      {Interference::Fail(HttpState::TimedOut), HttpState::TimedOut, 10, false},
  };
  for (const Case& each : cases) {
    // The index comes from pointer arithmetic, so the loop variable must stay a reference into the
    // array.
    SCOPED_TRACE(&each - cases);
    SimulatedClock clock;
    devserver::Backend backend({.clock = [&] { return clock.Now(); }});
    const std::int64_t coins = backend.Coins();
    InProcessHttp http(backend, clock);
    http.InterceptOnce("/redeem", each.interference);

    // Collecting the states in a vector also catches a callback that runs twice or not at all.
    std::vector<HttpState> endings;
    http.Send({.url = "https://host/api/settings/AGENTE1/redeemRecurringBonus",
               .headers = {{"DeviceInfo", devserver::kDefaultApiKey}},
               .connectTimeoutSeconds = 4,
               .totalTimeoutSeconds = 10},
              [&](const HttpResponse& response) { endings.push_back(response.state); });
    for (; http.IsBusy(); http.Poll()) clock.Advance(0.01);

    EXPECT_EQ(endings, std::vector{each.state});
    // The clock moves in steps of 0.01, so an ending may be noticed up to one step late. The
    // tolerance covers that.
    EXPECT_NEAR(ToSeconds(clock.Now() - SimulatedClock::kDefaultStart), each.seconds, 0.015);
    // Redeeming the bonus adds coins, which makes the balance the sign that the backend handled
    // the request.
    EXPECT_EQ(backend.Coins() > coins, each.serverActed);
    EXPECT_EQ(http.log().front().response->state, each.state);
  }
}

}  // namespace
}  // namespace zerrow
