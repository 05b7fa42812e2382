/*
 * Gives the server tests an in-process backend with a settable clock, a known seed and one
 * registered player. Requests go through Send, Accepted turns a good reply into JSON, and the play
 * helpers build paths and stakes on top of them. A spin's reply is passed on to Gamble, Risk or
 * PickPath, which read the play id or minigame id from it. The player code fetched by Restart is
 * part of nearly every path.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/backend.h"

namespace devserver {

using Json = nlohmann::json;

// A backend with a clock to turn, and one player who has started the game.
class BackendTest : public testing::Test {
 protected:
  static constexpr int kBet = 1000;

  BackendTest() { Restart(); }

  // The new backend is built before the old one is released, so if its constructor throws, the old
  // one stays in place.
  void Restart(const std::string& dataDir = {}, std::uint64_t seed = 1) {
    // The clock reads now at each call, so a test moves time by assigning to that member.
    backend = std::make_unique<Backend>(
        BackendOptions{.clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                       .seed = seed,
                       .dataDir = dataDir});
    code = Get("settings/push-id/getStatus")["user"]["code"];
  }

  Reply Send(const std::string& method, const std::string& path, const std::string& body = {}) {
    return backend->Handle(
        {method, "https://host/api/" + path, {{"DeviceInfo", kDefaultApiKey}}, body});
  }

  // Throwing makes an unexpected refusal end the test at once. Tests that expect a refusal call
  // Send and look at the status themselves.
  static Json Accepted(const Reply& reply) {
    if (reply.status != 200) throw std::runtime_error("refused: " + reply.body);
    return Json::parse(reply.body);
  }

  Json Get(const std::string& path) { return Accepted(Send("GET", path)); }
  Json Post(const std::string& path, const Json& body) {
    return Accepted(Send("POST", path, body.dump()));
  }

  // The bottom game's two spin actions sit under games/zerrow. Other actions, including holds,
  // nudges and gambles of a bottom spin, go under games/bar/zerrow.
  std::string PlayPath(const std::string& action) const {
    const bool bottomSpin = action == "play" || action == "playtrap";
    return (bottomSpin ? "games/zerrow/" : "games/bar/zerrow/") + code + "/" + action;
  }
  std::string PickPath(const Json& result) const {
    return "games/" + result["minigame"]["minigameId"].get<std::string>() + "/" + code + "/play";
  }

  // The enum value is the index, so the order of the names must match Game: Bottom 0, TopLeft 1,
  // TopRight 2.
  static std::string SpinAction(Game game) {
    return std::array{"play", "playtop", "playtopalternative"}[static_cast<int>(game)];
  }
  // A top game splits the bet over five lines, so 1000 becomes 5 lines of 200. The division drops
  // a remainder, so top bets should be multiples of 5.
  static Json Stake(Game game, int bet = kBet) {
    const int lines = game == Game::Bottom ? 1 : 5;
    return {{"lines", lines}, {"betsPerLine", bet / lines}};
  }

  Json Spin(Game game = Game::Bottom, int bet = kBet) {
    return Post(PlayPath(SpinAction(game)), Stake(game, bet));
  }
  Json SpinFor(const std::string& outcome, Game game = Game::Bottom, int bet = kBet) {
    backend->ForceNextSpin(outcome);
    return Spin(game, bet);
  }
  // The open feature in the last reply picks the route: the ladder if upOrBonus is present,
  // otherwise the double.
  Json Gamble(const Json& result, bool keep) {
    const bool ladder = result["gameStatus"].contains("upOrBonus");
    return Post(PlayPath(ladder ? "playuporbonus" : "playdoubleorbonus"),
                {{"id", result["playId"]}, {"keep", keep}});
  }
  Json Risk(const Json& result, GambleResult outcome) {
    backend->ForceNextGamble(outcome);
    return Gamble(result, false);
  }

  Json Status() { return Get("settings/" + code + "/getStatus"); }
  Json InitStatus() { return Get("games/bar/zerrow/" + code + "/getinitstatus"); }

  Time now = 1'736'935'200;  // 2025-01-15 10:00:00 UTC.
  std::unique_ptr<Backend> backend;
  std::string code;
};

}  // namespace devserver
