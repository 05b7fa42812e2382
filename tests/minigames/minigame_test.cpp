/*
 * Takes the running game into a minigame and back, and keeps the records that the tests compare.
 * `Win` goes through a real spin and notes the balances expected after its cost; `Collect` later
 * measures the payment against them, so it needs a `Win` first. `Stage` skips the spin, fills the
 * game's state by hand and answers the pick itself. Both call `NoteEntry`, which copies the draw
 * and empties the logs so that `Picks` finds nothing older.
 */
#include "tests/minigames/minigame_test.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/services/json.h"
#include "platform/ui/image.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "slot/main_script.h"

namespace zerrow {
namespace {

constexpr char kPlayButton[] = "PlayPanel/Play";
constexpr char kStagedId[] = "stagedMinigame";

bool InSlot() { return Scenes::ActiveName() == "Main"; }

bool SlotTakesPlay() {
  // The scene is tested first because the slot's script is looked up in the active scene.
  return InSlot() && Scenes::ActiveRoot().GetInChildren<MainScript>()->_tiradaTerminada();
}

}  // namespace

void MinigameTest::SetMuted(bool muted) { preferences().SetInt(AudioManager::kMusicKey, !muted); }

void MinigameTest::Win(const std::string& outcome, const std::string& scene) {
  backend().ForceNextSpin(outcome);
  Await("the slot to be idle", SlotTakesPlay);
  const std::int64_t bonos = state().bonos - state().BonosCost(state().bet);
  // Noted before Play is pressed, with the cost already taken off, so that `Collect` returns the
  // prize alone. A bank of 1000 and a bet of 100 give 900; ending at 1400 then means 500 won.
  _balanceAfterSpin = {state().bank - state().bet, bonos};
  Press(kPlayButton);
  // The slot either moves on by itself or waits for a second press to stop the roulette, and that
  // press is made only while still in the slot.
  Await("the roulette", [] { return !InSlot() || SlotTakesPlay(); });
  if (InSlot()) Press(kPlayButton);
  AwaitScene(scene);
  NoteEntry();
}

MinigameTest::Winnings MinigameTest::Collect() {
  AwaitScene("Main");
  const auto isIdle = [this] {
    return state().status == GameStatus::NORMAL && SlotTakesPlay() && game.Control(kPlayButton);
  };
  // The limit keeps a game that offers gambles without end from hanging the test.
  for (int gambles = 0; gambles < 50; ++gambles) {
    Await("a gamble or a new spin", [&] { return isIdle() || game.Control("Collect"); });
    if (isIdle()) break;
    game.Tap("Collect");
  }
  EXPECT_EQ(state().bank, backend().Coins());
  EXPECT_EQ(state().bonos, backend().Bonos());
  return {backend().Coins() - _balanceAfterSpin.coins, backend().Bonos() - _balanceAfterSpin.bonos};
}

void MinigameTest::Stage(const std::string& scene, const std::string& draw, double replyDelay) {
  if (game.frames() == 0) GoHome();
  // The delay is captured by value because the interceptor is used after `Stage` has returned.
  // Requests without the staged id get a default `Interference`.
  game.http().SetInterceptor([replyDelay](const HttpRequest& request) {
    if (request.url.find(kStagedId) == std::string::npos) return Interference();
    Interference reply = Interference::Reply(kHttpOk, R"({"finished":true,"gameStatus":{}})");
    reply.delaySeconds = replyDelay;
    return reply;
  });

  const RoutineHandle curtain = marquee().StartRoutine(marquee().FadeToBlack());
  Await("the curtain", [&] { return !curtain.IsRunning(); });
  marquee().HideMarquee(false);

  // The state must be complete before the scene loads, since the minigame takes its draw from
  // there. A draw that does not parse throws at `value()`.
  state().slotPlayResult.playId = "staged";
  state().slotPlayResult.minigame = {.minigameId = kStagedId,
                                     .play = json::Read<MiniGamePlayResult>(draw).value()};
  state().UpdateStatus();
  // Called before loading, so a message logged while the scene starts is kept; `ExpectAbandoned`
  // looks for one.
  NoteEntry();
  const auto load = Scenes::LoadAsync(scene);
  Await("the scene " + scene, [&] { return load->isDone; });
  game.Step();
}

void MinigameTest::ExpectAbandoned() {
  Await("the way out", InSlot, 2);
  EXPECT_TRUE(log.Contains("the draw cannot be played"));
  EXPECT_TRUE(Picks().empty());
  Await("a new spin", [this] { return SlotTakesPlay() && game.Control(kPlayButton); });
}

void MinigameTest::NoteEntry() {
  // Copied, so `draw` and `Picks` still work after the slot has moved on to another result.
  _prize = state().slotPlayResult.minigame.value();
  _playId = state().slotPlayResult.playId;
  game.http().ClearLog();
  log.Clear();
}

std::vector<std::string> MinigameTest::Picks() {
  const std::string path = "/games/" + _prize.minigameId + "/" + hub().user.code + "/play";
  std::vector<std::string> bodies;
  for (const auto& exchange : game.http().Logged(path)) bodies.push_back(exchange.request.body);
  return bodies;
}

std::vector<std::string> MinigameTest::OnePick(const std::string& field) const {
  // Bodies are compared as exact text, so the order of the fields matters. With the staged id and
  // the field "turn":2 the result ends in {"playId":"staged","turn":2}}.
  return {R"({"betsPerLine":0,"lines":0,"payLoad":{"playId":")" + _playId + "\"," + field + "}}"};
}

std::int64_t MinigameTest::NumberAt(std::string_view path) const {
  std::string digits = game.Text(path);
  // Drops separators and letters alike: "2.500" gives 2500, but "2,5K" would give 25, which is why
  // `PrizeAt` exists. Text without digits counts as 0.
  std::erase_if(digits, [](unsigned char c) { return !std::isdigit(c); });
  return digits.empty() ? 0 : std::stoll(digits);
}

MinigameTest::Winnings MinigameTest::PrizeAt(std::string_view value, std::string_view icon) const {
  if (!icon.empty() && Scenes::ActiveRoot().Find(icon)->Get<Image>()->sprite.name() == "bono") {
    return {.bonos = NumberAt(value)};
  }
  std::string text = game.Text(value);
  // "2,5K" becomes "2.5K"; `stod` stops at the letter and gives 2.5, times 1000 is 2500. The text
  // must begin with a number, or `stod` throws, and a point is read as a decimal one, so grouped
  // numbers belong to `NumberAt`.
  std::replace(text.begin(), text.end(), ',', '.');
  const double unit = text.ends_with('M') ? 1e6 : text.ends_with('K') ? 1e3 : 1;
  return {.coins = std::llround(std::stod(text) * unit)};
}

}  // namespace zerrow
