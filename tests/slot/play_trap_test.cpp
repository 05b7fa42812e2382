/*
 * Exercises the tool that asks the backend for a chosen outcome, from its presets and its three
 * input fields to the request and the charge. The requests are compared as text, so the order of
 * the JSON keys counts too. The tool exists only if the options ask for it and the environment
 * permits it, which is why the fixture hands its options to the base constructor before the game
 * starts.
 */
#include "platform/ui/input_field.h"
#include "shell/popup_manager.h"
#include "slot/play_trap_manager.h"
#include "tests/hud/meters_fixture.h"

namespace zerrow {
namespace {

HeadlessOptions WithTool(APIType environment) {
  HeadlessOptions options;
  options.config.game.environment = environment;
  options.config.game.forcedOutcomeTool = true;
  return options;
}

class PlayTrapTest : public MetersFixture {
 protected:
  explicit PlayTrapTest(APIType environment = APIType::DEV)
      : MetersFixture(WithTool(environment)) {}

  static PlayTrapManager& tool() { return *main()._playtrapManager; }

  // The last segment of each forced play's path, and its body.
  std::string Sent() {
    std::string sent;
    // With no forced play in the log the result is an empty string, which the tests use to show
    // that nothing was sent.
    for (const auto& exchange : game.http().Logged("trap")) {
      const HttpRequest& request = exchange.request;
      sent += request.url.substr(request.url.rfind('/') + 1) + " " + request.body;
    }
    return sent;
  }
};

TEST_F(PlayTrapTest, EachKindOfPresetPostsItsBody) {
  const struct {
    Cabinet view;
    std::string preset, sent;
  } cases[] = {
      {Cabinet::Bottom, "Preset13",
       R"(playtrap {"lines":1,"betsPerLine":1000,)"
       R"("payLoad":{"TrapDistribution":40,"TrapMode":0,"ForceProgressivePrize":1}})"},
      {Cabinet::Bottom, "Preset2",
       R"(playtrap {"lines":1,"betsPerLine":1000,"payLoad":{"TrapDistribution":9,"TrapMode":1}})"},
      {Cabinet::TopLeft, "Preset23",
       R"(playtoptrap {"lines":5,"betsPerLine":200,"result":[0,3,3]})"},
      {Cabinet::TopRight, "Preset9",
       R"(playtopalternativetrap {"lines":5,"betsPerLine":200,)"
       R"("payLoad":{"TrapDistribution":30,"TrapMode":0,"ForceDirectPrize":1}})"},
  };
  for (const auto& c : cases) {
    // The log and the charge are compared for one press, so each case starts from a new session.
    game.Restart();
    Open(c.view);
    const int64_t bank = state().bank;
    // Kept from the backend, so that the next case finds no feature open.
    game.http().InterceptOnce("trap", Interference::Fail(HttpState::TimedOut));
    Press("OpenPlayTrap");
    Press(c.preset);
    EXPECT_EQ(Sent(), c.sent);
    // Lines times bet per line is 1000 in each case: 1 * 1000 below and 5 * 200 above.
    EXPECT_EQ(state().bank, bank - 1000);
    EXPECT_FALSE(tool().playTraping);
  }
}

TEST_F(PlayTrapTest, OnlyThreeIntegersAreSentAndCharged) {
  Open();
  const int64_t bank = state().bank;
  Press("OpenPlayTrap");
  for (const char* field : {"Input1", "Input2"}) {
    Press(field);
    game.Type("8");
  }
  // Nothing, a letter, a fraction, two numbers, and a number beyond 32 bits.
  for (const char* text : {"", "x", "1.5", "7 7", "99999999999"}) {
    tool()._input3->SetText(text);
    Press("Send");
  }
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(state().bank, bank);

  // A leading space does no harm: " 4" is sent as 4.
  tool()._input3->SetText(" 4");
  Press("Send");
  EXPECT_EQ(Sent(), R"(playtrap {"lines":1,"betsPerLine":1000,"result":[8,8,4]})");
  Press("OpenPlayTrap");
  EXPECT_FALSE(tool()._ptPopup->activeSelf()) << "opened during a play";
  AwaitRest();
  EXPECT_EQ(state().bank, backend().Coins());
}

TEST_F(PlayTrapTest, AForcedPlayStillNeedsCoins) {
  // Set before opening, so that the client starts with 100 coins, too few for the bet of 1000.
  backend().SetCoins(100);
  Open();
  Press("OpenPlayTrap");
  Press("Preset10");
  game.Wait(1);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(popups().shownType(), PopupManager::PopupType::NO_CREDITS);
}

struct PlayTrapInProductionTest : PlayTrapTest {
  // Asks for the tool just as the development tests do; the environment alone makes the
  // difference.
  PlayTrapInProductionTest() : PlayTrapTest(APIType::PRO) {}
};

TEST_F(PlayTrapInProductionTest, IsAbsentEvenWhenAskedFor) {
  Open();
  EXPECT_EQ(main()._playtrapManager, nullptr);
  EXPECT_FALSE(game.Locate("OpenPlayTrap"));
}

using PlayTrapByDefaultTest = MetersFixture;

TEST_F(PlayTrapByDefaultTest, IsAbsent) {
  Open();
  EXPECT_EQ(main()._playtrapManager, nullptr);
}

}  // namespace
}  // namespace zerrow
