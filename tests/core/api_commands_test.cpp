/*
 * Checks that the request builders give the exact method, path and body for the game state they
 * are called in. The fixture sets up a user, a bet, a mission, notifications and a result, and the
 * tests change what they need before building. Requests are then flattened into one line of text,
 * so a changed field order or a stray character shows as a plain difference. Further checks cover
 * the ids reported with plays and the escaping of values placed in a path.
 */
#include "tests/core/core_test.h"

namespace zerrow {
namespace {

class RequestBuilders : public CoreTest {
 protected:
  void SetUp() override {
    GoHome();
    // Chosen to divide evenly: one line at 1000 in the bottom game, five lines at 200 in the top
    // ones.
    state().bet = 1000;
    hub().user.code = "U";
    hub().settings.mission = Mission{.missionId = "M"};
    hub().settings.notifications = {{.idNotification = "N0"}, {.idNotification = "N1"}};
    // Picks the second notification, so the delete request without an argument must name N1.
    hooks().notifications.NotificationIndex = [] { return 1; };
    // Every feature has a play id of its own, so a builder that took the id of another would be
    // caught.
    SetResult(R"({"playId":"last","minigame":{"minigameId":"donutMinigame"},"gameStatus":{
        "retentions":{"playId":"r"},"advances":{"playId":"a"},
        "upOrBonus":{"playId":"u"},"doubleOrBonus":{"playId":"d"}}})");
  }

  // The verb, the URL from "/api/" on, and the body.
  static std::string Line(const GameRequest& request) {
    // Cuts off the host and everything through "/api/", so the expected lines hold from any server
    // address.
    const std::string path = request.UrlAction.substr(request.UrlAction.find("/api/") + 5);
    // The space belongs to the body, so a request without one ends at its path.
    const std::string body = request.RequestString.empty() ? "" : " " + request.RequestString;
    return ToString(request.Method) + (" " + path) + body;
  }

  // The list is complete before the first comparison, so all its requests are built from the same
  // state. Changes to the state have to be made before the call.
  static void ExpectLines(std::initializer_list<std::pair<GameRequest, const char*>> cases) {
    for (const auto& [request, line] : cases) EXPECT_EQ(Line(request), line);
  }
};

TEST_F(RequestBuilders, PlaysAreByteExactAndReportTheirIds) {
  // These three lines feed the bodies of the retention and nudge plays below.
  state().selectedRetentions = {1, 0, 1};
  state().selectedAdvances = {0, 2, 1};
  state().usedAdvances = 3;
  ExpectLines({
      {APICommands::PreparePlay(state().SendPlay()),
       R"(POST games/zerrow/U/play {"lines":1,"betsPerLine":1000})"},
      {APICommands::PreparePlayRetentions(state().SendPlayRetentions()),
       R"(POST games/bar/zerrow/U/playretentions {"id":"r","selectedRetentions":[1,0,1]})"},
      {APICommands::PreparePlayAdvances(state().SendPlayAdvances()),
       R"(POST games/bar/zerrow/U/playadvances {"id":"a","selectedAdvances":[0,2,1],"usedAdvances":3})"},
      {APICommands::PreparePlayUpOrBonus(state().SendPlayUpOrBonus(true)),
       R"(POST games/bar/zerrow/U/playuporbonus {"id":"u","keep":true})"},
      {APICommands::PreparePlayDoubleOrBonus(state().SendPlayDoubleOrBonus(false)),
       R"(POST games/bar/zerrow/U/playdoubleorbonus {"id":"d","keep":false})"},
  });
  // Collects the ids reported while the requests were built. A braced list is evaluated from left
  // to right, so they come in the order written above.
  std::vector<std::string> ids;
  for (const TrackedEvent& event : attribution()) {
    // The id is the second parameter of the event.
    if (event.name == "af_play") ids.push_back(event.parameters.at(1).second);
  }
  // The ordinary play sends no id in its body, yet it reports that of the result, "last".
  EXPECT_THAT(ids, testing::ElementsAre("last", "r", "a", "u", "d"));
}

TEST_F(RequestBuilders, TopPlaysFollowTheCamera) {
  // Away from the bottom game a play covers five lines, so the bet of 1000 becomes 200 a line. The
  // left game is still the one in view.
  state().cameraIsDown = false;
  ExpectLines({
      {APICommands::PreparePlayTop(state().SendPlay()),
       R"(POST games/bar/zerrow/U/playtop {"lines":5,"betsPerLine":200})"},
      {APICommands::PreparePlayTopTrapDistribution("{}"), "POST games/bar/zerrow/U/playtoptrap {}"},
  });
  // The same calls must now lead to the alternative paths of the right game. The trap play brings
  // its own 50 a line, which is sent as it stands.
  state().cameraIsTopLeft = false;
  ExpectLines({
      {APICommands::PreparePlayTop(state().SendPlay()),
       R"(POST games/bar/zerrow/U/playtopalternative {"lines":5,"betsPerLine":200})"},
      {APICommands::PreparePlayTopTrap({{5, 50}, {1, 2, 3}}),
       R"(POST games/bar/zerrow/U/playtopalternativetrap {"lines":5,"betsPerLine":50,"result":[1,2,3]})"},
  });
}

TEST_F(RequestBuilders, PayloadsComeAfterTheFieldsTheyExtend) {
  // Writes the typed body as JSON before handing it over, so these cases test the order of the
  // fields as well as the path.
  const auto pick = [](const auto& body) {
    return APICommands::PrepareMinigamePlay(json::Write(body));
  };
  const auto trap = [](const auto& body) {
    return APICommands::PreparePlayTrapDistribution(json::Write(body));
  };
  // The first braces of each body fill the fields it extends and the next ones its payload. Empty
  // first braces give zeros, which are still written out. The path of a minigame play takes its
  // name from the result set up by the fixture.
  ExpectLines({
      {pick(PlayMinigameRequestRueda{{}, {{"p"}, 2}}),
       R"(POST games/donutMinigame/U/play {"betsPerLine":0,"lines":0,"payLoad":{"playId":"p","turn":2}})"},
      {pick(PlayMinigameRequestWanted{{}, {{"p"}, 1}}),
       R"(POST games/donutMinigame/U/play {"betsPerLine":0,"lines":0,"payLoad":{"playId":"p","chosen":1}})"},
      {pick(PlayMinigameRequestGallery{{}, {{"p"}, {4, 0}}}),
       R"(POST games/donutMinigame/U/play {"betsPerLine":0,"lines":0,"payLoad":{"playId":"p","chosen":[4,0]}})"},
      {trap(PlayTrapDistributionRequestDirect{{1, 250}, {{40, 2}, 1}}),
       R"(POST games/zerrow/U/playtrap {"lines":1,"betsPerLine":250,)"
       R"("payLoad":{"TrapDistribution":40,"TrapMode":2,"ForceDirectPrize":1}})"},
      {trap(PlayTrapDistributionRequestProgressive{{1, 250}, {{40, 0}, 1}}),
       R"(POST games/zerrow/U/playtrap {"lines":1,"betsPerLine":250,)"
       R"("payLoad":{"TrapDistribution":40,"TrapMode":0,"ForceProgressivePrize":1}})"},
  });
}

TEST_F(RequestBuilders, RewardsAndPurchases) {
  // The reward requests carry everything in the path: the user, then the number or mission they
  // concern. The purchases send a body instead, with the receipt nested beside its status.
  ExpectLines({
      {APICommands::PrepareGetRecurring(), "GET settings/U/redeemRecurringBonus"},
      {APICommands::PrepareDeleteNotification(), "DELETE notifications/U/N1"},
      {APICommands::SendVideoAdState(2), "GET unityads/U/finish/2"},
      {APICommands::CollectChallenge(2), "GET v2/game/collect/challenge/zerrow/U/2/M"},
      {APICommands::CollectMission(), "GET v2/game/collect/mission/zerrow/U/M"},
      {APICommands::InitPurchases({3, "o", "g"}),
       R"(POST purchases/U {"rateId":3,"offerId":"o","gameId":"g"})"},
      {APICommands::ValidatePurchaseReceipt({{"s", "t", "p", "k", "g", true}, "AUTHORIZED"}),
       R"(POST purchases/U/validate {"receipt":{"Store":"s","TransactionID":"t","Payload":"p",)"
       R"("Token":"k","GameID":"g","Delayed":true},"status":"AUTHORIZED"})"},
  });
}

// A value placed in a path must not add segments, start a query or be read as an escape.
TEST_F(RequestBuilders, AValueFromOutsideStaysOneSegment) {
  // Mixes characters that have a meaning in a URL with a space and a letter outside ASCII, which
  // is escaped as its two UTF-8 bytes, C3 and B1.
  hub().user.code = "a/b?c#{1} ñ";
  hub().settings.mission->missionId = "..";
  state().slotPlayResult.minigame->minigameId = "../x";
  const std::string user = "a%2Fb%3Fc%23%7B1%7D%20%C3%B1";
  // The argument already looks escaped. Its percent sign must be escaped again, giving %252F, or
  // the other end would read a slash.
  EXPECT_EQ(Line(APICommands::PrepareDeleteNotification("%2F")),
            "DELETE notifications/" + user + "/%252F");
  // A segment of two dots means the parent folder in a URL, so here the dots themselves are
  // escaped.
  EXPECT_EQ(Line(APICommands::CollectMission()),
            "GET v2/game/collect/mission/zerrow/" + user + "/%2E%2E");
  // With the slash escaped, the segment is no longer just dots, so these dots can stay. The empty
  // body leaves the line ending at "play".
  EXPECT_EQ(Line(APICommands::PrepareMinigamePlay("")), "POST games/..%2Fx/" + user + "/play");
}

}  // namespace
}  // namespace zerrow
